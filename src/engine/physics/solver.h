// The motion of solids, worked out by Box2D. Private to the physics.
#pragma once

#include <utility>
#include <vector>

#include <box2d/box2d.h>

#include "engine/physics/collider.h"

namespace engine {

/// Mirrors colliders and bodies in a Box2D world, steps it, and writes the outcome back.
class Solver final : private b2ContactListener {
 public:
  /// A collider, and what was last known of it.
  struct Mirror {
    Collider* collider;
    Shape shape;  ///< In the world.
    Vec2 velocity;
    bool solid = false;
    b2Body* twin = nullptr;
    b2Vec2 twin_position{0, 0};  ///< Before the step.
  };
  using Contact = std::pair<Collider*, Collider*>;

  Solver();

  void Add(Collider& collider) { mirrors_.push_back({&collider}); }
  void Remove(const Collider& collider);
  /// Runs one step, and returns the contacts that began in it.
  std::vector<Contact> Step();
  /// In the order in which they were added. The shapes of areas are not kept up.
  const std::vector<Mirror>& mirrors() const { return mirrors_; }

 private:
  void BeginContact(b2Contact* contact) override;
  void PreSolve(b2Contact* contact, const b2Manifold* old_manifold) override;

  void ReadPlacement(Mirror& mirror);
  void Rebuild(Mirror& mirror);
  static void ReadBody(Mirror& mirror);
  static void WriteBack(Mirror& mirror);

  b2World world_{b2Vec2(0, 0)};
  std::vector<Mirror> mirrors_;
  std::vector<Contact> begun_;
};

}  // namespace engine
