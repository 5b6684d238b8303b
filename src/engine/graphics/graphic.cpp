/*
 * Turns a rectangle in a node's space into a screen quad with matching picture corners.
 */
#include "engine/graphics/graphic.h"

namespace engine {
namespace {

// Goes round the rectangle from `min`, as the quad's triangles 0 1 2 and 0 2 3 need.
std::array<Vec2, 4> CornersOf(const Rect& rect, const Transform& map = {}) {
  return {map.Point(rect.min), map.Point({rect.max.x, rect.min.y}), map.Point(rect.max),
          map.Point({rect.min.x, rect.max.y})};
}

}  // namespace

void Graphic::DrawPatch(const Placement& placement, Picture picture, const Rect& area, const Rect& uv,
                        DrawList& list, Color shade) const {
  // The bounds of a turned patch exceed the patch, so some unseen ones pass, but no visible one is
  // dropped.
  if (area.IsEmpty() || !placement.to_screen.Bounds(area).Overlaps(placement.clip)) return;
  list.emplace_back(Quad{picture, CornersOf(area, placement.to_screen), CornersOf(uv),
                         Tint(placement) * shade, blend, placement.clip});
}

}  // namespace engine
