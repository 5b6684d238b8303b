// Pictures on the canvas.
#pragma once

#include "engine/graphics/graphic.h"

namespace engine {

/// A picture in its node's box: stretched by nine slices if it has a border, else as `fit` says.
/// Without a picture it draws nothing.
class Image final : public Graphic {
 public:
  enum class Fit {
    kInside,   ///< As large as fits, keeping its shape.
    kCover,    ///< Cropped to the box, keeping its shape.
    kStretch,  ///< Exactly the box.
  };
  enum class FillShape {
    kBar,   ///< From the left; a sliced picture keeps both of its ends.
    kRing,  ///< Clockwise from the top.
  };

  explicit Image(Picture shown = nullptr) : picture(shown) {}

  Picture picture;
  Fit fit = Fit::kInside;
  float fill = 1;  ///< How much of it is drawn, from 0 to 1.
  FillShape fill_shape = FillShape::kBar;

  void Draw(const Placement& placement, DrawList& list) const override;

 private:
  void DrawSliced(const Placement& placement, float filled, DrawList& list) const;
  void DrawRing(const Placement& placement, const Rect& area, float filled, DrawList& list) const;
};

/// Fills its node's box with plain colour.
class Block final : public Graphic {
 public:
  explicit Block(Color fill) { color = fill; }

  void Draw(const Placement& placement, DrawList& list) const override {
    DrawPatch(placement, nullptr, placement.area, kWholePicture, list);
  }
};

}  // namespace engine
