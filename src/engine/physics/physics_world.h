// Discs and boxes in the world's plane: their motion, their contacts, and questions about them.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/app.h"
#include "engine/physics/collider.h"

namespace engine {

class Solver;

/// Bit n selects the nodes whose `layer` is n.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};

template <class... Ints>
constexpr LayerMask Layers(Ints... layers) {
  return ((LayerMask{1} << layers) | ...);
}

/// Where a cast met a collider.
struct Hit {
  Collider* collider;
  Vec2 point;      ///< On the collider's outline; the cast's own start when that lay inside.
  float distance;  ///< How far the cast had travelled; 0 when it touched from the start.

  Node& node() const { return collider->node(); }
};

/// Moves the bodies step by step and calls the components' contact and trigger callbacks after each step.
/// Queries see every live collider of the selected layers, of any role, where its node is at this moment.
class PhysicsWorld {
 public:
  PhysicsWorld();
  ~PhysicsWorld();

  /// Advances by `kStepSeconds`.
  void Step();

  /// The first collider met by a circle that travels `distance` along `direction`, which may be of any
  /// length.
  std::optional<Hit> CircleCast(Vec2 origin, float radius, Vec2 direction, float distance,
                                LayerMask mask = kAllLayers) const;
  std::optional<Hit> Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask = kAllLayers) const {
    return CircleCast(origin, 0, direction, distance, mask);
  }
  std::optional<Hit> Linecast(Vec2 from, Vec2 to, LayerMask mask = kAllLayers) const {
    return Raycast(from, to - from, Distance(from, to), mask);
  }
  /// Every collider on the line, each once, the nearest first.
  std::vector<Hit> LinecastAll(Vec2 from, Vec2 to, LayerMask mask = kAllLayers) const;
  std::vector<Collider*> OverlapCircleAll(Vec2 centre, float radius, LayerMask mask = kAllLayers) const;
  /// Of the colliders that hold `point`, the one whose node has the highest `order`; null when none does.
  Collider* Pick(Vec2 point, LayerMask mask = kAllLayers) const;

 private:
  friend class Collider;

  using Pair = std::pair<Collider*, Collider*>;

  void Add(Collider& collider);
  void Remove(Collider& collider);
  std::vector<Hit> CastAll(Vec2 origin, float radius, Vec2 direction, float distance, LayerMask mask) const;
  std::vector<Pair> FindTriggerOverlaps() const;
  void ReportTriggers();
  /// Tells the components of each of the two nodes about the other.
  static void Report(Pair pair, void (Component::*callback)(Collider&));

  std::unique_ptr<Solver> solver_;
  std::vector<Pair> overlaps_;
};

inline PhysicsWorld& Physics() { return App::Current().physics(); }

}  // namespace engine
