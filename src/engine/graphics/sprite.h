// Pictures in the world.
#pragma once

#include "engine/graphics/graphic.h"

namespace engine {

/// A picture centred on its node.
class Sprite final : public Graphic {
 public:
  /// `width` is in the node's own units; the height follows from the picture's shape.
  Sprite(Picture shown, float width) : picture(shown), width(width) {}

  Picture picture;  ///< Nothing is drawn when null.
  float width;

  void Draw(const Placement& placement, DrawList& list) const override {
    if (picture == nullptr) return;
    // The world's y runs up and a picture's down.
    constexpr Rect kUpright{{0, 1}, {1, 0}};
    DrawPatch(placement, picture, Rect::Around({}, picture->size * (width / picture->size.x)), kUpright,
              list);
  }
};

}  // namespace engine
