/*
 * Tests the physics world with plain discs, cushions and triggers instead of the game's board.
 * Some tests advance single steps to examine each state, and others run whole seconds and look at
 * the result. Queries are checked against distances and contact points worked out by hand. The
 * helpers put their nodes straight into the current scene, so a Restart between shots clears the
 * earlier ones.
 */
#include "engine/physics/physics_world.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Role = Collider::Role;

constexpr float kSmall = 0.1438f;
constexpr float kLarge = 0.1875f;
constexpr float kHalfWidth = 2.6f;
constexpr float kTopSpeed = 47;

// Notes what its node is told about others. A line equal to the one before it is dropped, so a
// stay that is reported on many steps appears once.
class Witness final : public Component {
 public:
  std::vector<std::string> heard;

 private:
  void Hear(const std::string& what, const Collider& other) {
    const std::string line = what + " " + other.node().name;
    if (heard.empty() || heard.back() != line) heard.push_back(line);
  }
  void OnContact(Collider& other) override { Hear("contact", other); }
  void OnTriggerEnter(Collider& other) override { Hear("enter", other); }
  void OnTriggerStay(Collider& other) override { Hear("stay", other); }
  void OnTriggerExit(Collider& other) override { Hear("exit", other); }
};

class PhysicsTest : public EngineTest {
 protected:
  static Node& AddFixed(std::string name, Vec2 position, const Shape& shape, Role role = Role::kSolid) {
    Node& node = Scene().world().AddChild(std::move(name), at::Point(position));
    node.Add<Collider>(shape, role).restitution = 0.8f;
    return node;
  }
  static Body& AddDisc(Vec2 position, float radius, float drag = 0) {
    Node& node = Scene().world().AddChild("disc", at::Point(position));
    // The mass follows from an exact comparison of the radius, so a large disc must be made with
    // kLarge itself.
    Body& body = node.Add<Body>(radius == kLarge ? 0.15f : 0.08f, drag);
    node.Add<Collider>(Shape::Circle(radius)).restitution = 0.9f;
    return body;
  }
  static void AddCushions() {
    for (const float side : {-1.f, 1.f}) {
      // Boxes take their full size: one 2 thick with its centre at 3.6 has its inner face at 2.6,
      // which is kHalfWidth.
      AddFixed("cushion", {side * (kHalfWidth + 1), 0}, Shape::Box({2, 10}));
      AddFixed("cushion", {0, side * (kHalfWidth + 1)}, Shape::Box({10, 2}));
    }
  }
  /// A large disc driven at top speed into a block of small ones; the large one comes first.
  static std::vector<Body*> Break(float degrees) {
    AddCushions();
    std::vector<Body*> discs{&AddDisc({0.3f, -2}, kLarge, 0.5f)};
    discs[0]->velocity = Direction(degrees) * kTopSpeed;
    for (int i = 0; i < 16; ++i)
      discs.push_back(&AddDisc(Vec2{i % 4 - 1.5f, i / 4 - 1.5f} * 0.29f, kSmall, 1.5f));
    return discs;
  }
  static Vec2 PlaceOf(const Body* body) { return body->node().WorldPosition(); }
};

TEST_F(PhysicsTest, CutShotsLeaveAlongTheLineOfCentres) {
  RandomSource chance(7);
  std::vector<float> errors;
  Body& striker = AddDisc({}, kLarge);
  Body& target = AddDisc({}, kSmall);
  for (int shot = 0; shot < 1000; ++shot) {
    const float heading = chance.Float(-180, 180);
    // The line between the centres at the moment of contact, up to 60 degrees off the striker's
    // heading. Without friction between the discs, the target must leave along it.
    const Vec2 exact = Direction(heading + chance.Float(-60, 60));
    target.node().SetPosition({});
    target.velocity = {};
    // Starts from the place of contact and goes back 0.5 to 2 along the heading, so that the shot
    // arrives exactly there.
    striker.node().SetPosition(-exact * (kLarge + kSmall) - Direction(heading) * chance.Float(0.5f, 2));
    striker.velocity = Direction(heading) * chance.Float(3, 36);
    for (int step = 0; step < 240 && target.Speed() == 0; ++step) Physics().Step();
    ASSERT_GT(target.Speed(), 0);
    errors.push_back(std::abs(AngleOf({Dot(exact, target.velocity), Cross(exact, target.velocity)})));
  }
  std::ranges::sort(errors);
  // Sorted, entry 990 of 1,000: at most the 9 largest errors may reach 0.6 degrees or more.
  EXPECT_LT(errors[errors.size() * 99 / 100], 0.6f);
}

TEST_F(PhysicsTest, NothingPassesThroughACushionOrAnotherDiscAtTopSpeed) {
  for (float degrees = 5; degrees < 180; degrees += 17) {
    Restart();
    const std::vector<Body*> discs = Break(degrees);
    for (int step = 0; step < 240; ++step) {
      Physics().Step();
      for (const Body* disc : discs) {
        // The centre may not pass the cushion's face, though the rim may sink in for a moment.
        ASSERT_LT(std::max(std::abs(PlaceOf(disc).x), std::abs(PlaceOf(disc).y)), kHalfWidth) << degrees;
        for (const Body* other : discs) {
          if (other == disc) continue;
          // Half the distance at which two small discs touch. Some overlap under a hard hit is
          // accepted, but not one disc going through another.
          ASSERT_GT(Distance(PlaceOf(disc), PlaceOf(other)), kSmall) << degrees;
        }
      }
    }
  }
}

TEST_F(PhysicsTest, TheSameShotGivesTheSameState) {
  const auto play = [this] {
    Restart();
    const std::vector<Body*> discs = Break(95);
    RunFor(3);
    std::vector<Vec2> places;
    std::ranges::transform(discs, std::back_inserter(places), PlaceOf);
    return places;
  };
  // Compares the places exactly, without a tolerance, so a restart must leave nothing behind that
  // could change a single digit.
  EXPECT_EQ(play(), play());
}

TEST_F(PhysicsTest, ACushionReturnsTheLesserRestitutionAndTriggersReportInOrder) {
  AddCushions();
  AddFixed("gate", {1, 0}, Shape::Circle(0.2f), Role::kTrigger);
  AddFixed("area", {0.5f, 0}, Shape::Circle(0.2f), Role::kArea);
  Body& disc = AddDisc({}, kSmall);
  const Witness& witness = disc.node().Add<Witness>();
  disc.AddImpulse({5 * disc.mass, 0});
  // At speed 5 the disc meets the cushion after about 0.49 seconds. The run ends before it is back
  // at the gate, which would add a second "enter".
  RunFor(0.6f);
  // The area is crossed on the way as well, but it reports nothing.
  EXPECT_THAT(witness.heard, ElementsAre("enter gate", "stay gate", "exit gate", "contact cushion"));
  // The disc has a restitution of 0.9 and the cushion 0.8. The lesser one applies, so 5 comes back
  // as 4.
  EXPECT_NEAR(disc.velocity.x, -4, 0.01f);
}

TEST_F(PhysicsTest, ARestingBodyFollowsItsParentAndStaysInATrigger) {
  Node& holder = Scene().world().AddChild("holder");
  Body& disc = AddDisc({1, 0}, kSmall);
  disc.node().SetParent(holder);
  Witness& witness = AddFixed("gate", {0, 2.4f}, Shape::Circle(0.15f), Role::kTrigger).Add<Witness>();
  RunFor(1);
  holder.rotation = 90;
  // Turned by 90 degrees and doubled, the holder takes the disc from (1, 0) to (0, 2), 0.4 from
  // the gate. The disc's radius has to double too: 0.2876 and 0.15 reach across, while 0.1438 and
  // 0.15 would not.
  holder.SetScale(2);
  RunFor(1);
  witness.heard.clear();
  RunFrames(1);
  EXPECT_THAT(witness.heard, ElementsAre("stay disc"));
  EXPECT_LT(Distance(PlaceOf(&disc), {0, 2}), 1e-4f);
}

TEST_F(PhysicsTest, QueriesReportWhatTheyStartInsideUnlessItsLayerIsLeftOut) {
  // The three are added from the farthest to the nearest, so the order in the result below must
  // come from the distance.
  Node& wall = AddFixed("wall", {5, 0}, Shape::Box({2, 4}));
  Node& far = AddFixed("far", {2, 0}, Shape::Circle(0.5f));
  Node& home = AddFixed("home", {}, Shape::Circle(0.5f));
  home.layer = 9;

  std::vector<std::pair<Node*, float>> met;
  for (const Hit& hit : Physics().LinecastAll({}, {9, 0})) met.emplace_back(&hit.node(), hit.distance);
  EXPECT_THAT(met, ElementsAre(std::pair(&home, 0), std::pair(&far, 1.5f), std::pair(&wall, 4)));
  EXPECT_EQ(&Physics().Raycast({}, {3, 0}, 9, ~Layers(9))->node(), &far);
  // The line ends at 1.4, just before the near side of "far" at 1.5.
  EXPECT_FALSE(Physics().Linecast({}, {1.4f, 0}, ~Layers(9)));
  // The circle already overlaps "home", as 0.7 is less than 0.5 and 0.3 together. It is reported
  // at distance 0 even though the cast leads away.
  EXPECT_EQ(Physics().CircleCast({0, 0.7f}, 0.3f, {0, 1}, 9)->distance, 0);
  const auto overlapping = [](float radius, LayerMask mask) {
    std::vector<Node*> found;
    for (const Collider* collider : Physics().OverlapCircleAll({1, 0}, radius, mask))
      found.push_back(&collider->node());
    return found;
  };
  // Both circles are 0.5 from this centre at their nearest points, so a radius of 0.6 meets them
  // and 0.4 does not.
  EXPECT_THAT(overlapping(0.6f, kAllLayers), testing::UnorderedElementsAre(&home, &far));
  EXPECT_THAT(overlapping(0.6f, ~Layers(9)), ElementsAre(&far));
  EXPECT_THAT(overlapping(0.4f, kAllLayers), testing::IsEmpty());

  far.SetPosition({2, 0.6f});
  const Hit graze = *Physics().CircleCast({}, 0.5f, {1, 0}, 9, ~Layers(9));
  // The circles touch when their centres are 1 apart. With 0.6 of height between them, 0.8 is left
  // along the cast, so it stops at 2 - 0.8 = 1.2.
  EXPECT_NEAR(graze.distance, 1.2f, 1e-5f);
  EXPECT_LT(Distance(graze.point, {1.6f, 0.3f}), 1e-5f);
  const Hit corner = *Physics().CircleCast({0, 2.3f}, 0.5f, {1, 0}, 9);
  // The circle passes 0.3 above the box's corner at (4, 2). With a radius of 0.5 it touches 0.4
  // before the corner, at 3.6.
  EXPECT_NEAR(corner.distance, 3.6f, 1e-5f);
  EXPECT_LT(Distance(corner.point, {4, 2}), 1e-5f);
}

TEST_F(PhysicsTest, APickFindsWhatLiesOnTop) {
  Node& top = AddFixed("top", {}, Shape::Circle(1), Role::kArea);
  Node& ground = AddFixed("ground", {}, Shape::Box({6, 6}), Role::kArea);
  // "top" was added first, so it is the higher order that puts it above the ground, not the
  // sequence of creation.
  top.order = 5;
  EXPECT_EQ(&Physics().Pick({0.5f, 0})->node(), &top);
  EXPECT_EQ(&Physics().Pick({2.9f, -2.9f})->node(), &ground);
  ground.Hide();
  // The circle reaches only to 1, and the hidden ground no longer counts, so nothing is found
  // here.
  EXPECT_EQ(Physics().Pick({2, 0}), nullptr);
}

}  // namespace
}  // namespace engine
