// What gives a node an outline.
#pragma once

#include "engine/physics/body.h"
#include "engine/physics/shape.h"
#include "engine/scene/node.h"

namespace engine {

/// While it is live, queries find it and it takes part in the physics as its `role` says. It follows its
/// node's place and scale, and stands still unless the node has a `Body` (add that first).
class Collider final : public Component {
 public:
  enum class Role {
    kSolid,    ///< Bounces off other solids.
    kTrigger,  ///< Passes through solids and triggers and reports them, if one of the two has a body.
    kArea,     ///< Only for queries to find.
  };

  /// `shape` is in the node's own units.
  explicit Collider(const Shape& shape, Role role = Role::kSolid) : shape(shape), role(role) {}

  Shape shape;
  Role role;
  /// The share of their closing speed with which two solids part; the lesser of the two holds.
  float restitution = 1;

  /// The node's body; null when it has none.
  Body* body() const { return body_; }
  Shape WorldShape() const { return shape.Mapped(node().ToWorld()); }

 private:
  void OnCreate() override { body_ = node().Get<Body>(); }
  void OnEnable() override;
  void OnDisable() override;

  Body* body_ = nullptr;
};

}  // namespace engine
