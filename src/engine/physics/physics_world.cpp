/*
 * Runs the solver and then tells components what happened. A step reports the solids' new contacts
 * first, then compares the trigger overlaps of now with those kept from the step before to find
 * which ended, began or go on. Callbacks run after the solver has finished, so they may add or
 * remove colliders.
 */
#include "engine/physics/physics_world.h"

#include "engine/physics/solver.h"

namespace engine {

PhysicsWorld::PhysicsWorld() : solver_(std::make_unique<Solver>()) {}

// Defined here because destroying the solver needs its full type, which the header only declares.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Add(Collider& collider) { solver_->Add(collider); }

void PhysicsWorld::Remove(Collider& collider) {
  solver_->Remove(collider);
  // A removed collider is forgotten without an exit callback, and no pointer to it is kept for the
  // next step.
  std::erase_if(overlaps_, [&](Pair pair) { return pair.first == &collider || pair.second == &collider; });
}

void PhysicsWorld::Step() {
  for (const Pair& contact : solver_->Step()) Report(contact, &Component::OnContact);
  ReportTriggers();
}

std::vector<PhysicsWorld::Pair> PhysicsWorld::FindTriggerOverlaps() const {
  using enum Collider::Role;
  std::vector<Pair> found;
  for (const Solver::Mirror& trigger : solver_->mirrors()) {
    // Without a twin, the collider has not been through a step yet and its mirror holds no shape
    // to test.
    if (trigger.collider->role != kTrigger || trigger.twin == nullptr) continue;
    for (const Solver::Mirror& other : solver_->mirrors()) {
      const Collider::Role role = other.collider->role;
      // A pair of triggers is taken up by the first of the two.
      if (role == kArea || other.twin == nullptr || (role == kTrigger && &other <= &trigger)) continue;
      if (trigger.collider->body() == nullptr && other.collider->body() == nullptr) continue;
      if (trigger.shape.Overlaps(other.shape)) found.emplace_back(trigger.collider, other.collider);
    }
  }
  return found;
}

void PhysicsWorld::ReportTriggers() {
  // The same pair may come back the other way round, as when the first of two triggers turns
  // solid.
  const auto holds = [](const std::vector<Pair>& pairs, Pair pair) {
    return std::ranges::count(pairs, pair) + std::ranges::count(pairs, Pair{pair.second, pair.first}) > 0;
  };
  // A callback may disable a collider, which changes `overlaps_`.
  const std::vector<Pair> now = FindTriggerOverlaps();
  // The new list is in place before any callback runs, so that Remove prunes the list that the
  // next step will compare with.
  const std::vector<Pair> before = std::exchange(overlaps_, now);
  for (const Pair& pair : before) {
    if (!holds(now, pair)) Report(pair, &Component::OnTriggerExit);
  }
  for (const Pair& pair : now) {
    if (!holds(before, pair)) Report(pair, &Component::OnTriggerEnter);
    // A pair that has just met gets both enter and stay in the same step.
    Report(pair, &Component::OnTriggerStay);
  }
}

void PhysicsWorld::Report(Pair pair, void (Component::*callback)(Collider&)) {
  // An earlier callback of this step may have disabled either of the two.
  if (!pair.first->IsLive() || !pair.second->IsLive()) return;
  for (const auto& [own, other] : {pair, Pair{pair.second, pair.first}}) {
    // By index, since a callback may add a component.
    const auto& components = own->node().components();
    for (std::size_t i = 0; i < components.size(); ++i) {  // NOLINT(modernize-loop-convert)
      if (components[i]->IsLive()) (*components[i].*callback)(*other);
    }
  }
}

}  // namespace engine
