// Things that turn.
#pragma once

#include "engine/input/input.h"
#include "shell/prelude.h"

namespace carrom {

/// Turns its node in the plane, by `Speed` degrees a second.
class Rotate final : public Component {
 public:
  explicit Rotate(float speed) : Speed(speed) {}

  float Speed;

 private:
  void OnUpdate() override { node().rotation = std::fmod(node().rotation + Speed * DeltaTime(), 360.f); }
};

using Rotate2 = Rotate;

/// The scale of a flat thing that is turned out of the plane by `degrees` about its upright and its level
/// axis.
inline Vec2 Foreshortened(Vec2 degrees) { return {Direction(degrees.x).x, Direction(degrees.y).x}; }

/// Spins its node like a coin on its edge, by `Speed` degrees a second.
class RotateY final : public Component {
 public:
  explicit RotateY(float speed) : Speed(speed) {}

  float Speed;

 private:
  void OnUpdate() override { node().scale = Foreshortened({degrees_ += Speed * DeltaTime(), 0}); }

  float degrees_ = 0;
};

/// Tilts its node as a held pointer moves.
class TouchRotate final : public Component {
 private:
  void OnUpdate() override {
    constexpr float kDegreesPerPixel = 1;
    const Input& input = App::Current().input();
    if (input.IsPointerHeld())
      node().scale = Foreshortened(degrees_ += input.PointerMovement() * kDegreesPerPixel);
  }

  Vec2 degrees_;
};

}  // namespace carrom
