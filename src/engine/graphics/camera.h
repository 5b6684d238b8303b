// The view of the world.
#pragma once

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

/// Looks squarely at the world's plane from above its node, so its field of view is a zoom.
class Camera final : public Component {
 public:
  Camera(float distance, float field_of_view) : distance(distance), field_of_view(field_of_view) {}

  /// The newest camera; the world is drawn through it.
  static inline Handle<Camera> Main;

  float distance;       ///< From the plane, in world units.
  float field_of_view;  ///< From the bottom of the screen to its top, in degrees.

  /// From the world to screen pixels, counted from the top left.
  Transform ToScreen() const;
  Vec2 WorldToScreen(Vec2 point) const { return ToScreen().Point(point); }
  Vec2 ScreenToWorld(Vec2 point) const { return ToScreen().Inverse().Point(point); }
  /// As fractions of the screen, counted from the bottom left.
  Vec2 WorldToViewport(Vec2 point) const;
  Vec2 CanvasToWorld(Vec2 point) const;

 private:
  void OnCreate() override { Main = this; }
};

}  // namespace engine
