// Components that are drawn.
#pragma once

#include "engine/core/color.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/placement.h"
#include "engine/scene/component.h"

namespace engine {

/// Drawn while it is live, by its node's `order` and then in the order of the tree.
class Graphic : public Component {
 public:
  Color color;  ///< Multiplies whatever is drawn.
  Blend blend = Blend::kNormal;

  virtual void Draw(const Placement& placement, DrawList& list) const = 0;

 protected:
  static constexpr Rect kWholePicture{{0, 0}, {1, 1}};

  /// `color`, faded as the node is.
  Color Tint(const Placement& placement) const { return color.WithAlpha(color.a * placement.opacity); }
  /// Draws the part `uv` of `picture` over `area` of the node's space, unless none of it would be seen.
  void DrawPatch(const Placement& placement, Picture picture, const Rect& area, const Rect& uv,
                 DrawList& list, Color shade = kWhite) const;
};

}  // namespace engine
