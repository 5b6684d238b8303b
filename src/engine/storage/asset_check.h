// Finding a broken installation at start-up, and not in the middle of a match.
#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

/// Refuses `folder` unless every file that the baker has listed is there, every table parses and every font
/// opens. Pictures and sounds are not decoded until they are needed.
void CheckAssets(const std::filesystem::path& folder);

/// Throws the `FatalError` that names `file`, says `why` and tells the remedy.
[[noreturn]] void RefuseAsset(const std::filesystem::path& file, std::string_view why);

}  // namespace engine
