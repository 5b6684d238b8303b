/*
 * Writes each message to standard error on a line of its own; only `Log` depends on the
 * environment, consulted at every call.
 */
#include "engine/core/diagnostics.h"

#include <cstdlib>

#include <fmt/core.h>

namespace engine {

void Log(std::string_view message) {
  if (std::getenv("CARROM_LOG") != nullptr) fmt::print(stderr, "{}\n", message);
}

void LogError(std::string_view message) { fmt::print(stderr, "error: {}\n", message); }

void Panic(std::string_view message) {
  LogError(message);
  std::abort();
}

}  // namespace engine
