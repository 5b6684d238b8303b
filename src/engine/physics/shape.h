// The outlines of colliders, and exact tests on them.
#pragma once

#include <optional>

#include "engine/core/math.h"

namespace engine {

/// A rectangle with a rim around it: a circle is all rim, a box has none.
struct Shape {
  Vec2 centre;
  Vec2 half_size;
  float radius = 0;
  Vec2 x_axis{1, 0};  ///< The direction of the rectangle's width, at unit length.

  static constexpr Shape Circle(float radius, Vec2 centre = {}) { return {centre, {}, radius}; }
  static constexpr Shape Box(Vec2 size, Vec2 centre = {}) { return {centre, size / 2}; }

  bool operator==(const Shape&) const = default;
  bool IsCircle() const { return half_size == Vec2{}; }
  /// This shape as `map` places it. A circle stays one, by the larger of the two scales.
  Shape Mapped(const Transform& map) const;
  Shape Grown(float margin) const { return {centre, half_size, radius + margin, x_axis}; }

  /// The point of the rectangle that is nearest to `point`.
  Vec2 NearestOfCore(Vec2 point) const;
  bool Contains(Vec2 point) const;
  /// One of the two must be a circle.
  bool Overlaps(const Shape& other) const;
  /// How far from `origin` a ray along the unit vector `direction` enters; 0 when it starts inside.
  std::optional<float> RayEntry(Vec2 origin, Vec2 direction) const;
};

}  // namespace engine
