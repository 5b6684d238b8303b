// What lets the physics move a node.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

/// Slides its node about without turning it, for as long as the node's `Collider` is enabled. Every field
/// may be changed at any time, and so may the node's place: the body follows.
class Body final : public Component {
 public:
  Body(float mass, float drag) : mass(mass), drag(drag) {}

  float mass;
  float drag;              ///< The share of its speed that it loses in a second, at the rate of the moment.
  bool kinematic = false;  ///< Pushes others, but is not pushed.
  Vec2 velocity;           ///< World units a second; no faster than 48.

  float Speed() const { return Length(velocity); }
  void AddImpulse(Vec2 impulse) { velocity += impulse / mass; }
};

}  // namespace engine
