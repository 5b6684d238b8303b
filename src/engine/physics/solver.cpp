/*
 * Gives each collider that is not an area a twin in a Box2D world, and carries changes both ways
 * around a step. Before it, placements and body fields that the game has changed go to the twins;
 * after it, the twins' velocities and places go back to bodies and nodes. A mirror remembers what
 * was last exchanged, which is how a change by the game is told from the solver's own. Contacts
 * gather in begun_ while Box2D runs and are handed over at the end.
 */
#include "engine/physics/solver.h"

#include "engine/core/game_time.h"

namespace engine {
namespace {

// Box2D's tolerances are fixed lengths. At this scale they are small beside the smallest disc, and a cut
// shot leaves within half a degree of the exact line.
constexpr float kMetresPerUnit = 10;
// Solids that close in more slowly than this do not bounce.
constexpr float kSlowestBounce = 0.05f;  // units a second
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

b2Vec2 ToMetres(Vec2 v) { return {v.x * kMetresPerUnit, v.y * kMetresPerUnit}; }
Vec2 ToUnits(b2Vec2 v) { return Vec2{v.x, v.y} / kMetresPerUnit; }

// Box2D keeps a fixture's owner as a number.
Collider* OwnerOf(b2Fixture* fixture) {
  return reinterpret_cast<Collider*>(fixture->GetUserData().pointer);  // NOLINT(performance-no-int-to-ptr)
}

// Turning a node changes the last digits of its scale, which is no reason to make the twin afresh.
bool SameOutline(const Shape& a, const Shape& b) {
  constexpr float kRounding = 1e-5f;
  // The fixture holds the angle, not the twin, so a turned box needs a new one.
  return std::abs(a.radius - b.radius) < kRounding && Distance(a.half_size, b.half_size) < kRounding &&
         a.x_axis == b.x_axis;
}

void AddFixture(b2Body& twin, const Shape& shape, Collider& owner) {
  b2CircleShape circle;
  b2PolygonShape box;
  b2FixtureDef fixture;
  if (shape.IsCircle()) {
    circle.m_radius = shape.radius * kMetresPerUnit;
    fixture.shape = &circle;
  } else {
    const b2Vec2 half_size = ToMetres(shape.half_size);
    box.SetAsBox(half_size.x, half_size.y, {0, 0}, std::atan2(shape.x_axis.y, shape.x_axis.x));
    fixture.shape = &box;
  }
  fixture.friction = 0;
  fixture.restitutionThreshold = kSlowestBounce * kMetresPerUnit;
  fixture.userData.pointer = reinterpret_cast<std::uintptr_t>(&owner);
  twin.CreateFixture(&fixture);
}

}  // namespace

Solver::Solver() { world_.SetContactListener(this); }

void Solver::Remove(const Collider& collider) {
  // The collider must have been added. Its twin is still null if no step has run since then.
  const auto mirror = std::ranges::find(mirrors_, &collider, &Mirror::collider);
  if (mirror->twin != nullptr) world_.DestroyBody(mirror->twin);
  mirrors_.erase(mirror);
}

std::vector<Solver::Contact> Solver::Step() {
  bool anything_awake = false;
  for (Mirror& mirror : mirrors_) {
    // A solid that has just become an area passes once more, so that ReadPlacement can replace its
    // twin with one that has no fixture.
    if (mirror.collider->role == Collider::Role::kArea && !mirror.solid) continue;
    ReadPlacement(mirror);
    if (mirror.collider->body() != nullptr) ReadBody(mirror);
    anything_awake |= mirror.twin->IsAwake();
  }
  // Nothing would move, so the step is left out. Placements have been read by now, which keeps the
  // triggers' shapes current.
  if (!anything_awake) return {};

  world_.Step(kStepSeconds, kVelocityIterations, kPositionIterations);
  for (Mirror& mirror : mirrors_) {
    if (mirror.twin != nullptr && mirror.collider->body() != nullptr) WriteBack(mirror);
  }
  // Leaves the list empty for the next step.
  return std::exchange(begun_, {});
}

void Solver::ReadPlacement(Mirror& mirror) {
  const Shape before = std::exchange(mirror.shape, mirror.collider->WorldShape());
  const bool was_solid = std::exchange(mirror.solid, mirror.collider->role == Collider::Role::kSolid);
  if (mirror.twin == nullptr || mirror.solid != was_solid || !SameOutline(mirror.shape, before)) {
    Rebuild(mirror);
  } else if (mirror.shape.centre != before.centre) {
    mirror.twin->SetTransform(ToMetres(mirror.shape.centre), 0);
    // Setting a transform does not wake a sleeping body by itself.
    mirror.twin->SetAwake(true);
  }
}

// The new twin starts static and at rest. If it still touches another solid, Box2D begins that
// contact anew.
void Solver::Rebuild(Mirror& mirror) {
  if (mirror.twin != nullptr) world_.DestroyBody(mirror.twin);
  b2BodyDef definition;
  definition.position = ToMetres(mirror.shape.centre);
  definition.fixedRotation = true;
  // Lets fast bodies be stopped by other moving ones instead of skipping through them.
  definition.bullet = true;
  mirror.twin = world_.CreateBody(&definition);
  // Matches the new twin, so that ReadBody sees any other velocity as a change and passes it on.
  mirror.velocity = {};
  // The twin of a trigger has no fixture: it can carry a body along but collides with nothing.
  if (mirror.solid) AddFixture(*mirror.twin, mirror.shape, *mirror.collider);
}

void Solver::ReadBody(Mirror& mirror) {
  const Body& body = *mirror.collider->body();
  b2Body& twin = *mirror.twin;
  // Has to come first: Box2D ignores mass and velocity set on a static body, and a change of type
  // works out the mass again from the fixtures.
  twin.SetType(body.kinematic ? b2_kinematicBody : b2_dynamicBody);
  twin.SetLinearDamping(body.drag);
  if (twin.GetMass() != body.mass) {
    const b2MassData mass{body.mass, {0, 0}, 0};
    twin.SetMassData(&mass);
  }
  // Passed on only if the game changed it since the last step, as setting a velocity other than
  // zero would keep waking the twin.
  if (std::exchange(mirror.velocity, body.velocity) != body.velocity)
    twin.SetLinearVelocity(ToMetres(body.velocity));
  mirror.twin_position = twin.GetPosition();
}

void Solver::WriteBack(Mirror& mirror) {
  Collider& collider = *mirror.collider;
  // Stored in both places, so that the next ReadBody finds no difference.
  collider.body()->velocity = mirror.velocity = ToUnits(mirror.twin->GetLinearVelocity());
  // A twin that stayed put leaves the node's place untouched by rounding.
  if (mirror.twin->GetPosition() == mirror.twin_position) return;
  Node& node = collider.node();
  // Keeps the offset between node and outline: with the node at 5, the centre at 6 and the twin
  // now at 70 metres, which is 7 units, the node goes to 6.
  node.SetWorldPosition(node.WorldPosition() - mirror.shape.centre + ToUnits(mirror.twin->GetPosition()));
  // Read back, so that rounding on the way through the node is not taken for a move by the game.
  mirror.shape = collider.WorldShape();
}

// Only noted, since Box2D's world may not be changed while it steps.
void Solver::BeginContact(b2Contact* contact) {
  begun_.emplace_back(OwnerOf(contact->GetFixtureA()), OwnerOf(contact->GetFixtureB()));
}

// Box2D itself would take the greater of the two restitutions. This runs before a touching pair is
// solved, so a changed restitution counts from the next step.
void Solver::PreSolve(b2Contact* contact, const b2Manifold*) {
  contact->SetRestitution(
      std::min(OwnerOf(contact->GetFixtureA())->restitution, OwnerOf(contact->GetFixtureB())->restitution));
}

}  // namespace engine
