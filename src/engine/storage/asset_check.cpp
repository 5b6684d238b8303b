/*
 * Goes through contents.txt line by line and throws at the first file that fails its check.
 */
#include "engine/storage/asset_check.h"

#include <fstream>

#include <fmt/core.h>

#include "engine/core/diagnostics.h"
#include "engine/render/fonts.h"
#include "engine/storage/json.h"

namespace engine {

namespace fs = std::filesystem;

void CheckAssets(const fs::path& folder) {
  const fs::path list = folder / "contents.txt";
  std::ifstream names(list);
  if (!names) RefuseAsset(list, "cannot be read");

  Fonts fonts(folder / "fonts");
  for (std::string name; std::getline(names, name);) {
    const fs::path file = folder / name;
    std::error_code error;
    // A missing file sets error and returns false, so both have to be tested to catch missing and
    // empty files alike.
    if (fs::is_empty(file, error) || error) RefuseAsset(file, "is missing or empty");
    if (name.starts_with("data/")) Json::Load(file);
    // Fonts are asked for by stem: "fonts/a.ttf" becomes "a".
    if (name.ends_with(".ttf")) fonts.Get(file.stem().string());
  }
}

void RefuseAsset(const fs::path& file, std::string_view why) {
  throw FatalError(fmt::format("{}: {}; build or install the game again", file.string(), why));
}

}  // namespace engine
