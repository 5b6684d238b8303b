// What the system allows a process, and the words for a limit that has been reached.
#pragma once

#include <string>
#include <string_view>
#include <system_error>

namespace engine {

/// The words for a failure that a limit of the system caused, with the remedy: too many open files or
/// threads, or too little memory. Empty when `error` (an `errno` value) names no limit.
std::string LimitReached(int error);

/// Why a call that opens a file failed: `LimitReached(error)` when the limit on open files is the cause, else
/// `otherwise`. `error` is `errno` after the call, which was 0 before it.
std::string OpenFailure(int error, std::string_view otherwise);

/// Takes as many open files as the system lets the game raise its own limit to, and refuses a start with a
/// `FatalError` that says so when that is fewer than the game may have open at once.
void SecureOpenFiles();

/// Makes `count` threads at once and lets them end, so that as many can be made again just after; else
/// refuses with the `FatalError` that says that `what` cannot be done.
void SecureThreads(int count, std::string_view what);

/// Throws the `FatalError` for a thread that `what` needed and could not have, as `std::thread` reports it.
[[noreturn]] void RefuseThread(std::string_view what, const std::system_error& error);

}  // namespace engine
