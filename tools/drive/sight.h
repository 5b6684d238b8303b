// Which texts a player can read.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/draw_list.h"
#include "engine/render/bitmap.h"
#include "shell/prelude.h"

namespace carrom {

/// Reads the draw lists of one `App` without drawing them.
class Sight {
 public:
  /// The texts in `list` that contain `part` and are not faded out, clipped away or behind something opaque.
  std::vector<std::string> VisibleTexts(const DrawList& list, std::string_view part = {});

 private:
  bool IsVisible(const TextBlock& block, DrawList::const_iterator later, DrawList::const_iterator end);
  bool Hides(const Quad& quad, Vec2 point);
  float OpacityAt(Picture picture, Vec2 uv);

  std::map<Picture, Bitmap> thumbnails_;
};

}  // namespace carrom
