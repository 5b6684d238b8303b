// Worked out on the shapes themselves: Box2D's own casts pass over a shape that holds their start, and know
// a node's new place only after the next step.
#include "engine/physics/physics_world.h"
#include "engine/physics/solver.h"

namespace engine {
namespace {

// The solver mirrors enabled colliders of every role, areas included, so its list serves as the
// register. The result keeps the order in which they were added.
std::vector<Collider*> Selected(const Solver& solver, LayerMask mask) {
  std::vector<Collider*> selected;
  selected.reserve(solver.mirrors().size());
  for (const Solver::Mirror& mirror : solver.mirrors()) {
    if ((mask & Layers(mirror.collider->node().layer)) != 0) selected.push_back(mirror.collider);
  }
  return selected;
}

// A node without an order of its own takes that of its nearest ancestor that has one, or 0.
int OrderOf(const Node* node) {
  while (node != nullptr && !node->order) node = node->parent();
  return node != nullptr ? *node->order : 0;
}

/// Where a circle at `centre` that has just reached `shape` touches it.
Vec2 ContactPoint(const Shape& shape, Vec2 centre) {
  // Inside the shape there is no outline to be met, and the direction taken below could have no
  // length.
  if (shape.Contains(centre)) return centre;
  const Vec2 core = shape.NearestOfCore(centre);
  return core + Normalized(centre - core) * shape.radius;
}

}  // namespace

// Growing each shape by the radius turns the moving circle into a ray. For a disc of radius 1
// centred 10 ahead and a cast of radius 0.5, the ray enters at 8.5 and the point of contact lies
// at 9.
std::vector<Hit> PhysicsWorld::CastAll(Vec2 origin, float radius, Vec2 direction, float distance,
                                       LayerMask mask) const {
  const Vec2 heading = Normalized(direction);
  std::vector<Hit> hits;
  for (Collider* collider : Selected(*solver_, mask)) {
    // Asked of the collider and not taken from its mirror, whose shape dates from the last step.
    const Shape shape = collider->WorldShape();
    const std::optional<float> entry = shape.Grown(radius).RayEntry(origin, heading);
    if (entry && *entry <= distance) {
      hits.push_back({collider, ContactPoint(shape, origin + heading * *entry), *entry});
    }
  }
  // Stable, so that hits at equal distances stay in the order in which the colliders were added.
  std::ranges::stable_sort(hits, {}, &Hit::distance);
  return hits;
}

std::optional<Hit> PhysicsWorld::CircleCast(Vec2 origin, float radius, Vec2 direction, float distance,
                                            LayerMask mask) const {
  const std::vector<Hit> hits = CastAll(origin, radius, direction, distance, mask);
  return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<Hit> PhysicsWorld::LinecastAll(Vec2 from, Vec2 to, LayerMask mask) const {
  return CastAll(from, 0, to - from, Distance(from, to), mask);
}

std::vector<Collider*> PhysicsWorld::OverlapCircleAll(Vec2 centre, float radius, LayerMask mask) const {
  std::vector<Collider*> found = Selected(*solver_, mask);
  const Shape circle = Shape::Circle(radius, centre);
  std::erase_if(found, [&circle](Collider* collider) { return !collider->WorldShape().Overlaps(circle); });
  return found;
}

Collider* PhysicsWorld::Pick(Vec2 point, LayerMask mask) const {
  // A circle of radius 0 is the point itself, and a point on the outline counts as held.
  const std::vector<Collider*> found = OverlapCircleAll(point, 0, mask);
  // The maximum of an empty range is undefined. Among equal orders, the collider added first wins.
  if (found.empty()) return nullptr;
  return std::ranges::max(found, {}, [](Collider* collider) { return OrderOf(&collider->node()); });
}

}  // namespace engine
