// Where a game's files are on this machine. Each throws a `FatalError` when it cannot tell.
#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

/// The baked assets: `assets` beside the executable in a build tree, `../share/<game>` when installed.
std::filesystem::path FindAssets(std::string_view game);

/// The player's folder, `$XDG_DATA_HOME/<game>` or else `~/.local/share/<game>`. It may not exist yet.
std::filesystem::path FindDataFolder(std::string_view game);

}  // namespace engine
