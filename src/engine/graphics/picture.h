// The baked pictures, by resource path. Their pixels are loaded only when they are first drawn.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

/// What is known of a picture without loading it. Lengths are in design pixels.
struct PictureInfo {
  std::string path;
  std::filesystem::path file;
  Vec2 size;
  Vec2 border_min;  ///< The left and upper edges that keep their size when it is stretched.
  Vec2 border_max;  ///< The right and lower ones.
  int frames = 0;   ///< More than 0 for a clip, whose frames are the pictures `<path>/0` and on.
  float fps = 0;

  bool IsSliced() const { return border_min != Vec2{} || border_max != Vec2{}; }
};

/// A picture, or null for none. Valid as long as the `App`.
using Picture = const PictureInfo*;

/// The index that the baker writes beside the pictures.
class PictureCatalog {
 public:
  explicit PictureCatalog(const std::filesystem::path& assets);

  /// Null when there is no such picture.
  Picture Find(std::string_view path) const;
  const std::map<std::string, PictureInfo, std::less<>>& all() const { return pictures_; }

 private:
  std::map<std::string, PictureInfo, std::less<>> pictures_;
};

/// The picture at `path`; a `FatalError` that names it when there is none.
Picture LoadPicture(std::string_view path);
/// The picture at `prefix` followed by `number` in decimal.
Picture LoadPicture(std::string_view prefix, int number);

}  // namespace engine
