/*
 * Keeps the physics world's set of colliders in step with which are enabled.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics_world.h"

namespace engine {

void Collider::OnEnable() { Physics().Add(*this); }

void Collider::OnDisable() { Physics().Remove(*this); }

}  // namespace engine
