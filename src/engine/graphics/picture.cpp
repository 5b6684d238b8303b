/*
 * Reads the picture index once into a map and hands out pointers into it. The constructor builds
 * an entry for each member of the JSON file without opening the pictures themselves. LoadPicture
 * goes through the current App's catalogue and turns a failed lookup into an error.
 */
#include "engine/graphics/picture.h"

#include "engine/app.h"
#include "engine/storage/json.h"

namespace engine {
namespace {

PictureInfo ReadEntry(const std::string& path, const Json& entry, const std::filesystem::path& assets) {
  PictureInfo info{.path = path,
                   .file = assets / "pictures" / (path + ".png"),
                   .size = {entry["width"].Float(1), entry["height"].Float(1)}};
  if (entry.Has("border")) {
    // The four numbers run left, top, right, bottom.
    const auto border = entry["border"].Items(4);
    info.border_min = {border[0].Float(0), border[1].Float(0)};
    info.border_max = {border[2].Float(0), border[3].Float(0)};
  }
  if (entry.Has("frames")) {
    info.frames = entry["frames"].Int(1);
    info.fps = entry["fps"].Float(1);
  }
  return info;
}

}  // namespace

PictureCatalog::PictureCatalog(const std::filesystem::path& assets) {
  for (const auto& [path, entry] : Json::Load(assets / "pictures.json").Members()) {
    pictures_.emplace(path, ReadEntry(path, entry, assets));
  }
}

Picture PictureCatalog::Find(std::string_view path) const {
  const auto found = pictures_.find(path);
  // This address stays good because map entries don't move and nothing changes the map after
  // construction. A container that relocates its elements would break every `Picture` held
  // elsewhere.
  return found != pictures_.end() ? &found->second : nullptr;
}

Picture LoadPicture(std::string_view path) {
  const Picture picture = App::Current().pictures().Find(path);
  if (picture == nullptr)
    throw FatalError("the picture \"" + std::string(path) + "\" is not among the assets");
  return picture;
}

Picture LoadPicture(std::string_view prefix, int number) {
  // Adds no separator: the first frame of a clip `a` needs the prefix "a/" to give "a/0".
  return LoadPicture(std::string(prefix) + std::to_string(number));
}

}  // namespace engine
