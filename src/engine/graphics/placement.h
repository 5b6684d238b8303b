// Where nodes end up on the screen. Drawing and touching share this, so that they always agree.
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/node.h"

namespace engine {

class Stage;

/// The `Node::order` that the canvas starts from; the world starts from 0.
inline constexpr int kCanvasOrder = 100;

/// A shown node with all that it inherits.
struct Placement {
  Transform to_screen;  ///< From the node's own space to screen pixels.
  Rect area;            ///< The node's box, in its own space.
  Rect clip;            ///< In screen pixels.
  float opacity = 1;
  int order = 0;

  /// The part of the screen that the box takes up.
  Rect VisibleBounds() const { return to_screen.Bounds(area).Intersection(clip); }
};

/// Visits every shown node, parents first: the world (when there is a camera), the canvas, what is kept.
/// A node that lies well outside a clipping parent is passed over with all below it.
void VisitShown(Stage& stage, const std::function<void(const Node&, const Placement&)>& visit);

template <class T>
struct Placed {
  T* component;
  Placement placement;
};

/// Every live `T` on the stage, in drawing order.
template <class T>
std::vector<Placed<T>> BackToFront(Stage& stage) {
  std::vector<Placed<T>> found;
  VisitShown(stage, [&found](const Node& node, const Placement& placement) {
    for (const auto& component : node.components()) {
      auto* wanted = component->IsLive() ? dynamic_cast<T*>(component.get()) : nullptr;
      if (wanted != nullptr) found.push_back({wanted, placement});
    }
  });
  std::ranges::stable_sort(found, {}, [](const Placed<T>& placed) { return placed.placement.order; });
  return found;
}

}  // namespace engine
