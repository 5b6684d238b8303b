// The debug log, and the two kinds of failure that end the game.
#pragma once

#include <stdexcept>
#include <string_view>

namespace engine {

/// Writes a line to the debug log: standard error, when the environment variable CARROM_LOG is set.
void Log(std::string_view message);

/// Writes a line to standard error, whatever the environment says.
void LogError(std::string_view message);

/// Something outside the program keeps it from running (a bad asset, a data folder in use).
/// The message is for the player and names the thing; `main` prints it and exits.
class FatalError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The program itself is wrong: says how, and aborts.
[[noreturn]] void Panic(std::string_view message);

}  // namespace engine
