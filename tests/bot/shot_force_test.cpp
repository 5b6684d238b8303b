/*
 * Pins the force that ShotForce returns for given flags, distances, corner and last argument, with
 * no board or physics involved. Layout puts the pocket at the origin, so reach and run are plain
 * distances along the axes. The tables hold expected results, so a change to the force rules has
 * to change them too.
 */
#include "bot/shot_force.h"

#include <gmock/gmock.h>

namespace carrom {
namespace {

/// The pocket at the origin, the striker `reach` from it along x, and the piece `run` from it along y.
ShotLayout Layout(float reach, float run, Corner corner = Corner::kBottomRight) {
  return {.striker = {reach, 0}, .piece = {0, run}, .pocket = {}, .corner = corner};
}

TEST(ShotForceTest, FollowsTheKindOfShotAndThePiecesRun) {
  struct Case {
    ShotFlags flags;
    std::vector<std::pair<float, float>> force_by_run;  // For a striker 4 from the pocket.
  };
  // Pairs of runs such as 0.99 and 1 stand on either side of a step, so a shifted limit fails. The
  // first row shows that two flags together differ from either alone.
  const Case cases[] = {
      {{.TripleLineOfSight = true, .DoubleBotLineOfSight = true}, {{0.4f, 0.4f}, {1, 0.48f}}},
      {{.TripleLineOfSight = true}, {{0.49f, 0.28571f}, {0.5f, 0.32f}, {1, 0.4f}}},
      {{.DoubleBotLineOfSight = true}, {{0.99f, 0.4f}, {1, 0.48f}}},
      {{.ThreeBotLineOfSight = true}, {{0.99f, 0.48f}, {1, 0.44f}}},
      {{.Singleincrease = true}, {{0.99f, 0.4f}, {1, 0.48f}}},
      {{.doubleincrease = true}, {{1.49f, 0.44f}, {1.5f, 0.6f}}},
      {{.MiddleFullPower = true}, {{0.99f, 0.44f}, {1, 0.6f}}},
      {{.MiddleFullCenter = true}, {{0.1f, 0.6f}, {3, 0.6f}}},
      {{}, {{0.49f, 0.4f}, {0.5f, 0.48f}, {1, 0.51429f}, {2, 0.6f}}},
  };
  for (const Case& each : cases) {
    for (const auto& [run, force] : each.force_by_run) {
      EXPECT_NEAR(ShotForce(each.flags, Layout(4, run), 1), force, 1e-4)
          << "row " << &each - cases << ", run " << run;
    }
  }
}

TEST(ShotForceTest, CutsBackToATopPocketHarderOnlyFromBelowTheBaseline) {
  EXPECT_NEAR(ShotForce({}, Layout(4, -0.4f, Corner::kTopLeft), 1), 0.5f, 1e-4);
  EXPECT_NEAR(ShotForce({}, Layout(4, -0.5f, Corner::kTopRight), 1), 0.56f, 1e-4);
  // The same layout with a bottom corner gives 0.6 in the table above.
  EXPECT_NEAR(ShotForce({}, Layout(4, 2, Corner::kTopRight), 1), 0.4f, 1e-4);
}

TEST(ShotForceTest, EasesAStraightShotThatIsLongForItsBoard) {
  constexpr ShotFlags kStraight{.TripleLineOfSight = true};
  EXPECT_NEAR(ShotForce(kStraight, Layout(5, 2), 1), 0.5f, 1e-4);
  // The result is 0.45, not 0.5 * 0.85 = 0.425, so the last argument is no plain factor.
  EXPECT_NEAR(ShotForce(kStraight, Layout(5, 2), 0.85f), 0.45f, 1e-4);
  EXPECT_NEAR(ShotForce({.TripleLineOfSight = true, .DoubleBotLineOfSight = true}, Layout(5, 2), 0.85f), 0.6f,
              1e-4);
}

}  // namespace
}  // namespace carrom
