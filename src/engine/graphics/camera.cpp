/*
 * Builds one world-to-screen transform from the node's pose and the screen size, and derives the
 * other conversions from it.
 */
#include "engine/graphics/camera.h"

#include "engine/app.h"
#include "engine/scene/node.h"

namespace engine {

Transform Camera::ToScreen() const {
  // At distance 10 and 90 degrees this is 2 * 10 * tan(45) = 20 units, so a screen 1080 pixels
  // high gets 54 per unit.
  const float visible_height = 2 * distance * std::tan(field_of_view / 2 * kRadiansPerDegree);
  const float pixels_per_unit = ScreenSize().y / visible_height;
  const Transform view = Transform::Of(node().WorldPosition(), node().WorldRotation(), {1, 1}).Inverse();
  // The y scale is negative because screen y grows downwards.
  return Transform::Of(ScreenSize() / 2, 0, {pixels_per_unit, -pixels_per_unit}) * view;
}

Vec2 Camera::WorldToViewport(Vec2 point) const {
  const Vec2 on_screen = WorldToScreen(point);
  return {on_screen.x / ScreenSize().x, 1 - on_screen.y / ScreenSize().y};
}

Vec2 Camera::CanvasToWorld(Vec2 point) const { return ScreenToWorld(point * App::Current().canvas_scale()); }

}  // namespace engine
