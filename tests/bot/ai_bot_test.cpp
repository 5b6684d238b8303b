// The computer's turn: what starts it, what ends it, and that it fits in its time.
#include <sstream>

#include "selfplay/self_play.h"
#include "support/bot_test.h"

namespace carrom {
namespace {

const Position kOneEasyMan{.black = {{0.8f, -1.6f}}};

class AIBotTest : public BotTest {
 protected:
  /// Seconds into its turn on `kOneEasyMan`: while it waits to start, searches, glides, aims and holds its
  /// aim.
  std::vector<double> MomentsOfATurn() {
    // Plays one whole turn to learn when the shot falls. Callers must arrange the board again
    // before they use the moments.
    Arrange(kOneEasyMan);
    const double start = Time().now;
    WaitUntil([this] { return !shots.empty(); });
    const double shot = Time().now - start;
    // The first two count from the start of the turn and the others back from the shot: one that
    // falls after 6 seconds gives 0.7, 1.3, 3.8, 5 and 5.8.
    return {0.7, 1.3, shot - 2.2, shot - 1, shot - 0.2};
  }
};

void PassTurnToPlayer() {
  // The turn is set before the event is raised, so that listeners who read it find the player's.
  Match()._PlayerTurn = Turn::PLAYER_1;
  Match().ChangeTurnEvent.Raise(Turn::PLAYER_1, false);
}

TEST_F(AIBotTest, ATurnThatLeavesItEndsWhateverItWasDoing) {
  for (const double seconds : MomentsOfATurn()) {
    Arrange(kOneEasyMan);
    Wait(seconds);
    // Makes sure that the turn is cut off before its shot; otherwise the checks below would prove
    // nothing.
    ASSERT_TRUE(shots.empty()) << seconds;
    PassTurnToPlayer();
    Wait(8);
    EXPECT_TRUE(shots.empty()) << seconds;
    EXPECT_FALSE(Bot().IsSearching()) << seconds;
    // The striker has to be at the middle of the player's baseline, which mirrors the computer's.
    EXPECT_LT(Distance(Striker::Instance->position(), InWorld({0, -measure::kBaselineY})), 0.01f) << seconds;
  }
}

TEST_F(AIBotTest, DoesNotShootOnceTheTimerHasStopped) {
  for (const double seconds : MomentsOfATurn()) {
    Arrange(kOneEasyMan);
    Wait(seconds);
    // The turn stays with the computer here; only the timer stops.
    Match().StopTimer();
    Wait(8);
    EXPECT_TRUE(shots.empty()) << seconds;
  }
}

TEST_F(AIBotTest, BreaksWhenItOpensOrThePlayerNeverTouchedThePack) {
  // When the player opens, the wait runs through that idle turn, and the computer then still finds
  // the pack whole.
  for (const Turn opener : {Turn::PLAYER_2, Turn::PLAYER_1}) {
    Open(Variant::kDiscPool, opener);
    WaitUntil([this] { return !shots.empty(); });
    EXPECT_EQ(shots[0].rung, Rung::kBreak);
    // A cross product of zero means that the shot runs along the line through the board's centre.
    EXPECT_NEAR(Cross(shots[0].direction, InWorld({}) - shots[0].position), 0, 1e-3);
    EXPECT_TRUE(BoardGeometry::Instance->IsRotateOff);
    EXPECT_FALSE(Match().FirstTimeTossPlayer2);
  }
}

TEST_F(AIBotTest, FourPassesOverAFullBoardFitInATurn) {
  // Waking, the longest glide, a half turn of the aim, and holding it.
  constexpr double kRestOfTheTurn = 1 + 1.5 + 1.6 + 0.5;
  // The queen joins its pieces later in a match.
  constexpr double kWithTheQueen = 1.1;
  for (const Variant variant : {Variant::kDiscPool, Variant::kCarromGame, Variant::kFreeStyle}) {
    // The break comes after exactly one pass.
    Open(variant);
    WaitUntil([] { return Bot().IsSearching(); });
    const double start = Time().now;
    WaitUntil([] { return !Bot().IsSearching(); });
    // With a pass of 1 second this comes to 4 * 1.1 + 4.6 = 9 seconds.
    EXPECT_LT(4 * (Time().now - start) * kWithTheQueen + kRestOfTheTurn, GameManager::kBaseTurnSeconds);
    PlayTurn();
    // Confirms that the turn was a break, on which the count of one pass rests.
    EXPECT_EQ(shots.at(0).rung, Rung::kBreak);
  }
}

TEST_F(AIBotTest, GoesForTheQueenOnlyWhereSheCountsAndOnceItHasScored) {
  const Position position{.black = {{1, 0}, {-1, 0}}, .queen = Vec2{}};
  for (const Variant variant : {Variant::kDiscPool, Variant::kCarromGame, Variant::kFreeStyle}) {
    Arrange(position, variant);
    Wait(0.5);
    // The queen is on the board but not yet among the targets, which are the two black men.
    EXPECT_EQ(Bot().GetPuckList().size(), 2u);
    Credit(1);
    EXPECT_EQ(Bot().GetPuckList().back()->IsQueen(), variant != Variant::kDiscPool);
  }
}

TEST_F(AIBotTest, LetsItsTimeRunOutWithNothingToAimAt) {
  Arrange({.white = {{0, 0}}});
  WaitUntil([] { return Match().pIsYourTurn(); });
  EXPECT_TRUE(shots.empty());
}

TEST(AIBotMatchTest, PlaysEachVariantToTheEndWithinItsTime) {
  for (const Variant variant : {Variant::kDiscPool, Variant::kCarromGame, Variant::kFreeStyle}) {
    std::ostringstream report;
    PlayWholeMatch({.variant = variant, .two_players = false}, 1, report, true);
    // Shows that shots were reported at all, as an empty report would pass the next check.
    EXPECT_THAT(report.str(), testing::HasSubstr(R"("rung":)"));
    EXPECT_THAT(report.str(), testing::Not(testing::HasSubstr(R"("timed_out":true)")));
  }
}

}  // namespace
}  // namespace carrom
