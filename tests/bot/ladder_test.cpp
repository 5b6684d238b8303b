// Small boards, each of which leaves one rung of the ladder as the first that has a shot.
#include "bot/shot_force.h"
#include "support/bot_test.h"

namespace carrom {
namespace {

using enum CarromMenType;
using testing::ElementsAre;

// A board and the rung whose shot must be taken on it.
struct RungCase {
  Rung rung;
  Position position;
};

// The coordinates are finely placed: moving a piece a little may open a shot to another rung or
// close the one that is meant.
const RungCase kRungCases[] = {
    {Rung::kStraightPass, {.black = {{-0.2f, 0.4f}}}},
    {Rung::kGhostBall, {.black = {{0.8f, -1.6f}}, .white = {{0.64f, -0.36f}}}},
    {Rung::kInLinePass, {.black = {{0.71f, 0.35f}, {1.65f, -1.72f}}, .white = {{-0.5f, 0.9f}}}},
    {Rung::kOneObject, {.black = {{2, -0.8f}}, .white = {{1.3f, -0.11f}}}},
    {Rung::kDoublePass,
     {.black = {{0.62f, 0.57f}, {1.38f, -0.75f}}, .white = {{2.15f, -1.62f}, {-1.9f, 1.3f}}}},
    {Rung::kTwoObject, {.black = {{2.2f, -1.7f}}, .white = {{1.34f, -0.8f}, {1.75f, -0.98f}}}},
    {Rung::kWhiteBlocker, {.black = {{0.7f, -0.9f}}, .white = {{1.24f, -1.38f}}}},
    {Rung::kLastResort, {.black = {{0.1f, -0.6f}}, .white = {{1.17f, -1.43f}, {1.81f, -1.93f}}}},
};

class RungTest : public BotTest, public testing::WithParamInterface<RungCase> {};

TEST_P(RungTest, IsTakenAndPots) {
  Arrange(GetParam().position);
  // Exactly one black man may fall; a second pot fails the case as well.
  EXPECT_THAT(PlayTurn(), ElementsAre(BLACK));
  EXPECT_EQ(NameOf(shots.at(0).rung), NameOf(GetParam().rung));
}
// GoogleTest wants these names unique and made of letters, digits and underscores, so no two cases
// may share a rung.
INSTANTIATE_TEST_SUITE_P(Ladder, RungTest, testing::ValuesIn(kRungCases),
                         [](const auto& test) { return std::string(NameOf(test.param.rung)); });

class LadderTest : public BotTest {
 protected:
  /// The computer is down to its last man.
  void ArrangeLastMan(const Position& position) {
    Arrange(position, Variant::kCarromGame);
    // Credits all but one of the black men: 8 for a total of 9.
    Credit(BoardGeometry::Instance->GetTotalPucks(BLACK) - 1);
  }
  // There must be a piece of this kind on the board, as the first is taken unchecked.
  static const CarromMen& First(CarromMenType kind) { return *BoardGeometry::Instance->GetPucks(kind)[0]; }
  static void ExpectFreeSpotOnTheBaseline(Vec2 spot, int board) {
    EXPECT_NEAR(spot.y, InWorld({0, measure::kBaselineY}).y, 1e-4) << board;
    EXPECT_LE(std::abs(spot.x), measure::kBaselineEnd + 1e-4) << board;
    // The radius is a thousandth short, so that a striker which just touches a piece still counts
    // as free.
    EXPECT_FALSE(OverlapsAPiece(spot, measure::kStrikerRadius - 1e-3f)) << board;
  }
};

TEST_F(LadderTest, PotsTheQueenAheadOfAnEasierLastMan) {
  ArrangeLastMan({.black = {{-1.9f, -1.7f}}, .queen = Vec2{0.8f, -1.2f}});
  // The black man must stay on the board in this turn, though he is the easier pot.
  EXPECT_THAT(PlayTurn(), ElementsAre(QUEEN));
}

TEST_F(LadderTest, HitsAQueenThatMustGoFirstEvenWhenHerPocketIsGuarded) {
  const Vec2 queen{0.7f, -0.9f};
  // The queen and the white man stand where the kWhiteBlocker case has its target and blocker.
  ArrangeLastMan({.black = {{-1.9f, -1.7f}}, .white = {{1.24f, -1.38f}}, .queen = queen});
  PlayTurn();
  EXPECT_EQ(shots.at(0).rung, Rung::kQueenFirst);
  // Only the aim is checked, straight at the queen, since a guarded pocket makes the pot
  // uncertain.
  EXPECT_NEAR(Cross(shots[0].direction, InWorld(queen) - shots[0].position), 0, 1e-3);
}

TEST_F(LadderTest, NeverAimsAtAQueenThatIsOffTheBoard) {
  // The man stands where the queen stood in the first of these tests, and no queen is placed.
  ArrangeLastMan({.black = {{0.8f, -1.2f}}});
  EXPECT_THAT(PlayTurn(), ElementsAre(BLACK));
}

// The sweep only offers spots from which the target is the first piece in line, so this is asked directly.
TEST_F(LadderTest, AChainOfThreePots) {
  Arrange({.black = {{1.65f, -1.08f}}, .white = {{0.56f, 0.93f}, {1.09f, -0.06f}}});
  Wait(0.9);
  // Stops the computer's own turn before it shoots, so that the striker is free for the shot made
  // below.
  Bot().CancelAllCalls();
  Wait(0.2);

  Striker& striker = *Striker::Instance;
  const CarromMen& target = First(BLACK);
  const Vec2 pocket = InWorld(measure::kPockets[0]);
  const Sighting sighting{striker.position(), Towards(striker.position(), target.position()), &target,
                          pocket};
  // The result is empty when no aim is found, so it is asserted before it is used.
  const std::optional<Vec2> aim =
      LineOFSightThreeTarget({0.146f, measure::kStrikerRadius, 1}, sighting, striker.position());
  ASSERT_TRUE(aim);

  striker.RaycastInDirection(*aim);
  striker.ApplyForce(
      ShotForce({.ThreeBotLineOfSight = true}, {striker.position(), target.position(), pocket}, 1));
  // PlayTurn follows the shot that the test has just made. Other pieces may fall too, so black
  // need only be among them.
  EXPECT_THAT(PlayTurn(), testing::Contains(BLACK));
}

TEST_F(LadderTest, ReadsTheNearAndTheFarBlockerFromTheLanes) {
  Arrange({.black = {{0, 1}}, .white = {{0, 0}}, .queen = Vec2{0, -1}});
  // Seen from the middle of the computer's baseline, a is the nearest, then b, then c. A pair
  // lists the far piece first, so {b, a} means that a is near. Where the two come from different
  // lanes, this distance decides their order.
  const CarromMen *a = &First(BLACK), *b = &First(WHITE), *c = &First(QUEEN);
  const std::pair<Lanes, std::optional<BlockerPair>> cases[] = {
      // One lane's order is taken on trust.
      {{.left = {b, a}}, BlockerPair{.far = a, .near = b}},
      {{.right = {a, b}, .centre = {b}}, BlockerPair{b, a}},
      {{.right = {a, b}, .centre = {c}}, std::nullopt},
      {{.left = {c}, .right = {c}, .centre = {a, b}}, BlockerPair{b, a}},
      {{.left = {a}, .centre = {b}}, BlockerPair{b, a}},
      {{.left = {b}, .right = {a}}, BlockerPair{b, a}},
      {{.left = {a}, .right = {c}, .centre = {c}}, BlockerPair{c, a}},
      {{.left = {a}, .right = {c}, .centre = {b}}, std::nullopt},
      {{.left = {a, b}, .right = {c}}, std::nullopt},
      {{.centre = {a}}, std::nullopt},
      {{.centre = {a, b, c}}, std::nullopt},
  };
  for (const auto& each : cases) {
    // The difference of the pointers is the row of the case, for the failure message.
    EXPECT_EQ(FindBlockerPair(each.first, InWorld({0, measure::kBaselineY})), each.second) << &each - cases;
  }
}

/// Men on the baseline, under the striker too, and the rest in rows below it.
Position CrowdedBoard(RandomSource& chance) {
  Position position{
      .white = {{0, 1.92f}, {chance.Float(0.4f, 1.7f), 1.85f}, {chance.Float(-1.7f, -0.4f), 2}}};
  // Eight rows run from 1.4 down to -1.75, black and white in turn. That makes four black men, and
  // seven white with the three on the baseline.
  for (int row = 0; row < 8; ++row) {
    (row % 2 == 0 ? position.black : position.white)
        .push_back({chance.Float(-2.3f, 2.3f), 1.4f - 0.45f * static_cast<float>(row)});
  }
  return position;
}

TEST_F(LadderTest, ShootsFromAFreeSpotOfItsBaselineOnCrowdedBoards) {
  // A fixed seed gives the same boards in each run, so the board number in a failure is enough to
  // find it again.
  RandomSource chance(5);
  for (int board = 0; board < 12; ++board) {
    Arrange(CrowdedBoard(chance));
    WaitUntil([this] { return !shots.empty(); }, GameManager::kBaseTurnSeconds + 1);
    ExpectFreeSpotOnTheBaseline(Striker::Instance->position(), board);
  }
}

TEST_F(LadderTest, EndsItsSearchOnTheBaselineWhileTimeStandsStill) {
  // Four passes over a few men at the smallest stride, with a frame to spare for each stage.
  constexpr int kMostFrames = 3000;
  RandomSource chance(11);
  for (int board = 0; board < 4; ++board) {
    Arrange(CrowdedBoard(chance));
    WaitUntil([] { return Bot().IsSearching(); });
    // Stopped only once the search is under way, since the computer waits some time before it
    // starts. From here the search has to advance by frames alone.
    Time().scale = 0;
    int frames = 0;
    while (Bot().IsSearching() && frames++ < kMostFrames) Frame();
    // Time has to run again before the wait for the shot below.
    Time().scale = 1;
    EXPECT_FALSE(Bot().IsSearching()) << board;

    WaitUntil([this] { return !shots.empty(); });
    ExpectFreeSpotOnTheBaseline(shots[0].position, board);
  }
}

}  // namespace
}  // namespace carrom
