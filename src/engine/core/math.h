// Plane geometry: points, rectangles and the transforms between spaces. Angles are in degrees.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

inline constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

/// A point or a direction in the plane.
struct Vec2 {
  float x = 0;
  float y = 0;

  bool operator==(const Vec2&) const = default;
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  /// The product axis by axis.
  constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
  constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }
};

constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
constexpr float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
inline float Length(Vec2 v) { return std::sqrt(Dot(v, v)); }
inline float Distance(Vec2 a, Vec2 b) { return Length(a - b); }
/// The nearest point with whole coordinates.
inline Vec2 Rounded(Vec2 v) { return {std::round(v.x), std::round(v.y)}; }

/// The direction of `v` at unit length; zero when `v` is too short to have one.
inline Vec2 Normalized(Vec2 v) {
  constexpr float kShortest = 1e-5f;
  const float length = Length(v);
  return length > kShortest ? v / length : Vec2{};
}

/// The unit vector `degrees` from the x axis towards the y axis.
inline Vec2 Direction(float degrees) {
  return {std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)};
}

/// The angle of `v` from the x axis towards the y axis, from -180 to 180.
inline float AngleOf(Vec2 v) { return std::atan2(v.y, v.x) / kRadiansPerDegree; }

/// `v` turned by `degrees` from the x axis towards the y axis.
inline Vec2 Rotated(Vec2 v, float degrees) {
  const Vec2 turn = Direction(degrees);
  return {v.x * turn.x - v.y * turn.y, v.x * turn.y + v.y * turn.x};
}

constexpr float Clamp01(float value) { return std::clamp(value, 0.f, 1.f); }

/// The value a fraction `t` of the way from `from` to `to`; `t` may overshoot.
constexpr float Lerp(float from, float to, float t) { return t == 1 ? to : from + (to - from) * t; }
constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) { return {Lerp(from.x, to.x, t), Lerp(from.y, to.y, t)}; }

/// An upright rectangle, by its least and greatest corner.
struct Rect {
  Vec2 min;
  Vec2 max;

  static constexpr Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2, centre + size / 2}; }

  bool operator==(const Rect&) const = default;
  constexpr Vec2 Size() const { return max - min; }
  constexpr Vec2 Centre() const { return (min + max) / 2; }
  /// The point at `fraction` of the width and the height.
  constexpr Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
  constexpr bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
  constexpr Rect Grown(float margin) const {
    return {min - Vec2{margin, margin}, max + Vec2{margin, margin}};
  }
  constexpr Rect Intersection(const Rect& other) const {
    return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
            {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
  }
  constexpr bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
};

/// A map from one space to another: where the two axes and the origin end up.
struct Transform {
  Vec2 x_axis{1, 0};
  Vec2 y_axis{0, 1};
  Vec2 origin;

  /// Scales, then turns, then moves.
  static Transform Of(Vec2 position, float degrees, Vec2 scale) {
    const Vec2 turn = degrees == 0 ? Vec2{1, 0} : Direction(degrees);
    return {turn * scale.x, Vec2{-turn.y, turn.x} * scale.y, position};
  }

  bool operator==(const Transform&) const = default;
  constexpr Vec2 Vector(Vec2 v) const { return x_axis * v.x + y_axis * v.y; }
  constexpr Vec2 Point(Vec2 p) const { return origin + Vector(p); }
  /// Applies `inner` first, then this.
  constexpr Transform operator*(const Transform& inner) const {
    return {Vector(inner.x_axis), Vector(inner.y_axis), Point(inner.origin)};
  }

  /// The way back. A transform that flattens the plane has none, and maps everything to zero.
  constexpr Transform Inverse() const {
    const float area = Cross(x_axis, y_axis);
    if (area == 0) return {{}, {}, {}};
    const Transform linear{Vec2{y_axis.y, -x_axis.y} / area, Vec2{-y_axis.x, x_axis.x} / area, {}};
    return {linear.x_axis, linear.y_axis, -linear.Vector(origin)};
  }

  /// The smallest upright rectangle around the image of `rect`.
  Rect Bounds(const Rect& rect) const {
    const Vec2 across = x_axis * rect.Size().x;
    const Vec2 down = y_axis * rect.Size().y;
    return Rect::Around(Point(rect.Centre()),
                        {std::abs(across.x) + std::abs(down.x), std::abs(across.y) + std::abs(down.y)});
  }
};

}  // namespace engine
