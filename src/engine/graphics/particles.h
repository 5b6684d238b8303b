// Sparks, confetti and the like.
#pragma once

#include <vector>

#include "engine/graphics/graphic.h"

namespace engine {

/// What an emitter sends out. Lengths are in its node's own units, times in seconds, angles in degrees.
/// Each particle varies its size, speed and lifetime a little.
struct ParticleStyle {
  Picture picture = nullptr;
  int burst = 0;         ///< How many appear whenever the emitter is shown.
  float per_second = 0;  ///< How many follow while it is shown.
  float lifetime = 1;
  float size = 1;
  float end_scale = 1;  ///< The size at the end of a life, as a fraction of the first.
  Vec2 source;          ///< The size of the box in which they appear.
  float speed = 0;
  float heading = 0;
  float spread = 360;  ///< The whole angle about `heading`.
  Vec2 gravity;
  float drag = 0;             ///< The share of its speed that a particle loses in a second.
  float spin = 0;             ///< The fastest turning, either way, per second.
  std::vector<Color> colors;  ///< Each particle takes one; white when empty.
};

/// Emits and draws particles, in the world or on the canvas. They fade out at the end of their lives.
class Particles final : public Graphic {
 public:
  explicit Particles(ParticleStyle style) : style_(std::move(style)) {}

  void Emit(int count);
  /// For the particles that are yet to come.
  void ScaleLifetime(float factor) { style_.lifetime *= factor; }
  void Draw(const Placement& placement, DrawList& list) const override;

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float rotation;
    float spin;
    float size;
    float lifetime;
    Color color;
    float age = 0;
  };

  void OnEnable() override { Emit(style_.burst); }
  void OnDisable() override { particles_.clear(); }
  void OnUpdate() override;

  ParticleStyle style_;
  std::vector<Particle> particles_;
  float owed_ = 0;
};

}  // namespace engine
