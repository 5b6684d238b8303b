/*
 * Walks the node trees from the root down, working out each node's transform, box, clip, opacity
 * and order from its parent's. VisitShown starts the walk for the world, the canvas and the kept
 * nodes in turn, and that sequence decides which comes first among equal orders.
 */
#include "engine/graphics/placement.h"

#include "engine/app.h"
#include "engine/graphics/camera.h"
#include "engine/scene/stage.h"

namespace engine {
namespace {

using Visitor = std::function<void(const Node&, const Placement&)>;

bool IsScrolledAway(const Placement& placement) {
  constexpr float kOverhang = 60;  // badges and shadows reach past their parent's box
  // An empty box says nothing about where the children lie, so such a node is kept and they are
  // tested themselves.
  return !placement.area.IsEmpty() &&
         !placement.to_screen.Bounds(placement.area.Grown(kOverhang)).Overlaps(placement.clip);
}

void Visit(const Node& node, const Placement& parent, bool clipped, const Visitor& visit) {
  if (!node.IsActive()) return;
  Placement placement{.to_screen = parent.to_screen * node.ToParent(parent.area),
                      .area = node.AreaIn(parent.area),
                      .clip = parent.clip,
                      .opacity = parent.opacity * Clamp01(node.opacity),
                      .order = node.order.value_or(parent.order)};
  if (clipped && IsScrolledAway(placement)) return;
  visit(node, placement);
  // Narrowed after the visit, so a clipping node itself is still drawn under its parent's clip and
  // just its children are cut to its box.
  if (node.clips) placement.clip = placement.VisibleBounds();
  for (const auto& child : node.children()) Visit(*child, placement, clipped || node.clips, visit);
}

}  // namespace

void VisitShown(Stage& stage, const Visitor& visit) {
  const Rect screen{{}, ScreenSize()};
  if (Camera::Main)
    Visit(stage.world(), {.to_screen = Camera::Main->ToScreen(), .clip = screen}, false, visit);

  const float scale = App::Current().canvas_scale();
  const Placement canvas{
      .to_screen = Transform::Of({}, 0, {scale, scale}), .clip = screen, .order = kCanvasOrder};
  Visit(stage.canvas(), canvas, false, visit);
  Visit(stage.kept(), canvas, false, visit);
}

}  // namespace engine
