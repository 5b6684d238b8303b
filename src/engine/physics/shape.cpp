/*
 * Tests points, circles and rays against a rectangle with a rim. The public methods bring the
 * question into the shape's own frame, with its centre at the origin and its width along x, where
 * the file's helpers do the arithmetic. Turning keeps lengths, so a distance found there holds in
 * the world as well.
 */
#include "engine/physics/shape.h"

#include <limits>

namespace engine {
namespace {

constexpr float kNever = std::numeric_limits<float>::infinity();

// The parts of v along x_axis and along its perpendicular; x_axis must have unit length.
Vec2 Along(Vec2 x_axis, Vec2 v) { return {Dot(x_axis, v), Cross(x_axis, v)}; }

// Both entries are for a ray that starts outside a figure centred on the origin.

float CircleEntry(Vec2 origin, Vec2 direction, float radius) {
  // With a unit direction, this is the way to the point nearest the centre, and miss is how far
  // off the ray passes there. From (-5, 3) along x to a radius of 5 they are 5 and 3 in size; half
  // the chord is 4, so the entry is at 1.
  const float to_closest = -Dot(origin, direction);
  const float miss = Cross(origin, direction);
  // As the start is outside, a nearest point behind it means that the ray leads away.
  if (to_closest < 0 || std::abs(miss) > radius) return kNever;
  return std::max(0.f, to_closest - std::sqrt(radius * radius - miss * miss));
}

// Narrows the ray to the stretch that lies within the width and the height at once. From (-3, 0)
// along x, a half size of (1, 1) is entered at 2 and left at 4.
float RectangleEntry(Vec2 origin, Vec2 direction, Vec2 half_size) {
  float enter = 0;
  float leave = kNever;
  for (const auto axis : {&Vec2::x, &Vec2::y}) {
    // A ray parallel to these sides never crosses them, and dividing by its 0 could give NaN.
    if (direction.*axis == 0) {
      if (std::abs(origin.*axis) > half_size.*axis) return kNever;
      continue;
    }
    const float first = (-(half_size.*axis) - origin.*axis) / direction.*axis;
    const float second = (half_size.*axis - origin.*axis) / direction.*axis;
    enter = std::max(enter, std::min(first, second));
    leave = std::min(leave, std::max(first, second));
  }
  // A rectangle behind the start has a negative leave, while enter is at least 0.
  return enter <= leave ? enter : kNever;
}

// The rounded outline is the union of two rectangles, each widened one way by the rim, and a disc
// on each corner. The earliest entry into a part is the entry into the whole; kNever loses to any
// real distance.
float RimmedRectangleEntry(Vec2 origin, Vec2 direction, Vec2 half_size, float radius) {
  float entry = std::min(RectangleEntry(origin, direction, half_size + Vec2{radius, 0}),
                         RectangleEntry(origin, direction, half_size + Vec2{0, radius}));
  for (const Vec2 corner : {Vec2{1, 1}, Vec2{1, -1}, Vec2{-1, 1}, Vec2{-1, -1}}) {
    entry = std::min(entry, CircleEntry(origin - half_size * corner, direction, radius));
  }
  return entry;
}

}  // namespace

Shape Shape::Mapped(const Transform& map) const {
  const Vec2 scale{Length(map.x_axis), Length(map.y_axis)};
  const float rim = radius * std::max(scale.x, scale.y);
  if (IsCircle()) return Circle(rim, map.Point(centre));
  return {map.Point(centre), half_size * scale, rim, Normalized(map.Vector(x_axis))};
}

Vec2 Shape::NearestOfCore(Vec2 point) const {
  if (IsCircle()) return centre;
  const Vec2 local = Along(x_axis, point - centre);
  return centre + x_axis * std::clamp(local.x, -half_size.x, half_size.x) +
         Vec2{-x_axis.y, x_axis.x} * std::clamp(local.y, -half_size.y, half_size.y);
}

bool Shape::Contains(Vec2 point) const {
  const Vec2 local = Along(x_axis, point - centre);
  // How far the point lies beyond the rectangle on each axis, 0 within it. With a half size of (2,
  // 1) and a rim of 0.5, (2.4, 1.4) is out, since 0.32 exceeds 0.25.
  const Vec2 gap{std::max(std::abs(local.x) - half_size.x, 0.f),
                 std::max(std::abs(local.y) - half_size.y, 0.f)};
  return Dot(gap, gap) <= radius * radius;
}

bool Shape::Overlaps(const Shape& other) const {
  // Growing one shape by the circle's radius leaves only the circle's centre to test.
  return other.IsCircle() ? Grown(other.radius).Contains(other.centre) : other.Grown(radius).Contains(centre);
}

std::optional<float> Shape::RayEntry(Vec2 origin, Vec2 direction) const {
  // Comes first, because the entry helpers assume a start outside.
  if (Contains(origin)) return 0.f;
  if (direction == Vec2{}) return std::nullopt;
  const float entry = IsCircle() ? CircleEntry(origin - centre, direction, radius)
                                 : RimmedRectangleEntry(Along(x_axis, origin - centre),
                                                        Along(x_axis, direction), half_size, radius);
  return entry < kNever ? std::optional(entry) : std::nullopt;
}

}  // namespace engine
