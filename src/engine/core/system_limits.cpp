#include "engine/core/system_limits.h"

#include <cerrno>
#include <future>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <sys/resource.h>

#include "engine/core/diagnostics.h"

namespace engine {
namespace {

// The most files that the game has open at once is about 30 (the display, the store, its fonts, the sound
// server, the pictures being read); twice that leaves room for the graphics and sound drivers of other
// machines.
constexpr rlim_t kLeastOpenFiles = 64;

rlim_t OpenFilesAllowed() {
  rlimit limit{};
  return getrlimit(RLIMIT_NOFILE, &limit) == 0 ? limit.rlim_cur : RLIM_INFINITY;
}

}  // namespace

std::string LimitReached(int error) {
  switch (error) {
    case EMFILE:
      return fmt::format(
          "too many open files: the system lets the game have {} at once; raise the limit (ulimit -n) "
          "and start it again",
          OpenFilesAllowed());
    case ENFILE:
      return "too many open files in the system; close other programs and start the game again";
    case EAGAIN:
      return "too many threads: the system allows no more; raise the limit (ulimit -u), or close other "
             "programs, and start the game again";
    case ENOMEM:
      return "out of memory; close other programs, or raise the limit (ulimit -v), and start the game again";
    default:
      return {};
  }
}

std::string OpenFailure(int error, std::string_view otherwise) {
  // Other numbers that name a limit are left over from calls that did not open the file.
  return error == EMFILE || error == ENFILE ? LimitReached(error) : std::string(otherwise);
}

void SecureOpenFiles() {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
  // Only the soft limit may be low by chance; the hard one was set on purpose.
  if (limit.rlim_cur < limit.rlim_max) {
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
  }
  const rlim_t allowed = OpenFilesAllowed();
  if (allowed >= kLeastOpenFiles) return;
  throw FatalError(fmt::format(
      "cannot start: too many open files: the system lets the game have {} at once, and it needs {}; raise "
      "the limit (ulimit -n {}) and start it again",
      allowed, kLeastOpenFiles, kLeastOpenFiles));
}

void SecureThreads(int count, std::string_view what) {
  std::promise<void> release;
  const std::shared_future<void> released = release.get_future().share();
  std::vector<std::jthread> threads;
  try {
    for (int i = 0; i < count; ++i) threads.emplace_back([released] { released.wait(); });
  } catch (const std::system_error& error) {
    release.set_value();
    RefuseThread(what, error);
  }
  release.set_value();
}

void RefuseThread(std::string_view what, const std::system_error& error) {
  const std::string limit = LimitReached(error.code().value());
  throw FatalError(fmt::format("cannot {}: {}", what, limit.empty() ? error.what() : limit));
}

}  // namespace engine
