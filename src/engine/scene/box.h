// Anchored layout. On the canvas x runs right and y down, in design pixels (the screen is 1080 across).
#pragma once

#include "engine/core/math.h"

namespace engine {

/// Where a node sits in its parent, and how large it is.
struct Box {
  Vec2 position;            ///< From the anchor to the node's pivot.
  Vec2 size;                ///< Added to what `stretch` gives.
  Vec2 anchor{0.5f, 0.5f};  ///< A point of the parent's box, as fractions of its size.
  Vec2 stretch;             ///< The fractions of the parent's size that the node takes on.
  Vec2 pivot{0.5f, 0.5f};   ///< The point of the node's own box that it is placed, turned and scaled by.
};

/// Boxes of `width` by `height` whose centre lies (`x`, `y`) from the named point of the parent:
/// `at::Bottom(0, -100, 400, 120)` is centred, with its middle 100 above the parent's lower edge.
namespace at {

constexpr Box Centre(float x, float y, float width, float height) { return {{x, y}, {width, height}}; }
constexpr Box Top(float x, float y, float width, float height) {
  return {{x, y}, {width, height}, {0.5f, 0}};
}
constexpr Box Bottom(float x, float y, float width, float height) {
  return {{x, y}, {width, height}, {0.5f, 1}};
}
constexpr Box Left(float x, float y, float width, float height) {
  return {{x, y}, {width, height}, {0, 0.5f}};
}
constexpr Box Right(float x, float y, float width, float height) {
  return {{x, y}, {width, height}, {1, 0.5f}};
}
constexpr Box TopLeft(float x, float y, float width, float height) {
  return {{x, y}, {width, height}, {0, 0}};
}
constexpr Box TopRight(float x, float y, float width, float height) {
  return {{x, y}, {width, height}, {1, 0}};
}
constexpr Box BottomLeft(float x, float y, float width, float height) {
  return {{x, y}, {width, height}, {0, 1}};
}
constexpr Box BottomRight(float x, float y, float width, float height) {
  return {{x, y}, {width, height}, {1, 1}};
}

/// The whole parent, less a margin on each side.
constexpr Box Fill(float left, float top, float right, float bottom) {
  return {{(left - right) / 2, (top - bottom) / 2}, {-left - right, -top - bottom}, {0.5f, 0.5f}, {1, 1}};
}
constexpr Box Fill(float margin = 0) { return Fill(margin, margin, margin, margin); }

/// The parent's whole width, `gap` away from its upper or lower edge.
constexpr Box TopStrip(float gap, float height) {
  return {{0, gap + height / 2}, {0, height}, {0.5f, 0}, {1, 0}};
}
constexpr Box BottomStrip(float gap, float height) {
  return {{0, -gap - height / 2}, {0, height}, {0.5f, 1}, {1, 0}};
}

/// A place with no extent, as nodes in the world have.
constexpr Box Point(Vec2 position) { return {position}; }

}  // namespace at
}  // namespace engine
