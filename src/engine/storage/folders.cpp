/*
 * Finds a game's assets from the path of the running executable and its data folder from the
 * environment, taking the first candidate that will do.
 */
#include "engine/storage/folders.h"

#include <cstdlib>

#include "engine/core/diagnostics.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// An unset variable gives the same empty path as an empty one, and `FindDataFolder` passes over
// both.
fs::path PathInEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr ? value : "";
}

}  // namespace

fs::path FindAssets(std::string_view game) {
  std::error_code ignored;
  const fs::path beside = fs::read_symlink("/proc/self/exe", ignored).parent_path();
  fs::path built = beside / "assets";
  // For `/usr/bin/x` the candidates are `/usr/bin/assets` and `/usr/share/<game>`.
  fs::path installed = beside.parent_path() / "share" / game;
  // A failed look counts as no folder, so the next candidate still gets its turn.
  if (fs::is_directory(built, ignored)) return built;
  if (fs::is_directory(installed, ignored)) return installed;
  throw FatalError("the assets are neither in " + built.string() + " nor in " + installed.string() +
                   "; build or install the game again");
}

fs::path FindDataFolder(std::string_view game) {
  // A relative XDG_DATA_HOME is invalid by its standard, and to be passed over.
  if (const fs::path base = PathInEnvironment("XDG_DATA_HOME"); base.is_absolute()) return base / game;
  if (const fs::path home = PathInEnvironment("HOME"); !home.empty()) return home / ".local/share" / game;
  throw FatalError("there is nowhere to save: set XDG_DATA_HOME or HOME");
}

}  // namespace engine
