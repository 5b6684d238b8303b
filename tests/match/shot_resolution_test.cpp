/*
 * Plays scripted shots and checks what the judgement makes of them: scores, turn, queen, penalties
 * and the moment of each announcement. A string names the pieces that a shot pots, and an empty
 * one is a miss. The tests drive the shared match and listen to its events, so a listener has to
 * be in place before the shot it is meant to hear. Several tests build up a position over a few
 * shots, and the order of those shots decides whose turn it is.
 */
#include "support/match_test.h"

namespace carrom {
namespace {

using enum Turn;
using enum Variant;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pair;

class ShotResolution : public MatchTest {
 protected:
  /// From now on, notes what is announced after each judgement and how long after.
  void KeepTimeline() {
    // The listeners below take a copy of this helper, which outlives the method, but it points at
    // the fixture for the timeline and the start time. Times count from the latest judgement,
    // which also empties the list, so a check sees one shot only.
    const auto note = [this](const char* what) { timeline.emplace_back(what, Time().now - judged_at_); };
    Hear(Match().JudgingEvent, [this] {
      judged_at_ = Time().now;
      timeline.clear();
    });
    Hear(Match().InvalidShotEvent, [note] { note("foul"); });
    Hear(Match().UpdatePlayerScoreEvent, [note](const Player& side) {
      // The score event may name either side. Only the side to play is noted, or the other side's
      // updates would show up as extra entries.
      if (&side == Match().pCurrentPlayer) note("scores");
    });
    Hear(Match().ChangeTurnEvent, [note](Turn, bool same) { note(same ? "again" : "pass"); });
    Hear(Match().GameOverEvent, [note](const Player&, WinType) { note("over"); });
  }
  static auto At(const char* what, double seconds) { return Pair(what, DoubleNear(seconds, 0.03)); }
  static std::pair<int, int> Scores() { return {Match()._Player[0].pScore, Match()._Player[1].pScore}; }
  static bool ShowsQueen(Turn side) { return Board().sides[IndexOf(side)].queen_covered->node().IsShown(); }
  static bool ShowsPendingQueen(Turn side) { return Board().sides[IndexOf(side)].queen_pending->IsShown(); }

  std::vector<std::pair<std::string, double>> timeline;

 private:
  double judged_at_ = 0;
};

TEST_F(ShotResolution, KeepsItsTimeline) {
  Start({kCarromGame});
  KeepTimeline();
  PlayShot("WWWW");
  EXPECT_THAT(timeline, ElementsAre(At("scores", 1.25), At("scores", 1.8), At("again", 1.8)));
  EXPECT_THAT(Texts(), testing::Contains("4"));

  PlayShot("WW");
  // Four men and two more make six, the winning score, while the queen is still on the board. That
  // is a foul, and player 1 drops from 4 to 3.
  EXPECT_THAT(timeline, ElementsAre(At("foul", 1), At("scores", 1), At("pass", 1.5)));
  EXPECT_EQ(Scores(), std::pair(3, 0));

  PlayShot("");
  EXPECT_THAT(timeline, ElementsAre(At("scores", 1.25), At("pass", 1.75)));

  // Player 2's miss has given the turn back. Three men on top of the 3 left make six, and this
  // time the queen goes in with them, so the match ends instead of going on.
  PlayShot("QWWW");
  Wait(1);
  EXPECT_THAT(timeline, ElementsAre(At("scores", 1.25), At("scores", 1.8), At("over", 1.8)));
  EXPECT_EQ(Match().mWinningPalyer, &Match()._Player[0]);
}

TEST_F(ShotResolution, APottedStrikerCostsAManAndStillCreditsTheOtherSide) {
  Start({kDiscPool});
  int fouls = 0;
  Hear(GameManager::FoulEvent, [&] { ++fouls; });
  PlayShot("WQ");
  PlayShot("W");
  // Taken before the foul, while the man is still the last one in the stack. He is the one who
  // must come back to the centre.
  const CarromMen& newest = *Match()._Player[0].pCarromStack.back();
  PlayShot("WBS");

  EXPECT_EQ(fouls, 1);
  EXPECT_EQ(Scores(), std::pair(1, 1));
  EXPECT_EQ(Match()._PlayerTurn, PLAYER_2);
  EXPECT_LT(Distance(newest.position(), InWorld({})), 0.02f);
  EXPECT_LT(Distance(TheStriker().position(), InWorld({0, measure::kBaselineY})), 0.001f);
  for (const auto& piece : Board().pieces()) {
    // Potted pieces are off the board and do not count. The rest must be two radii away, less
    // 0.005 so that pieces that merely touch still pass.
    if (piece == &newest || piece->pIsPotted) continue;
    EXPECT_GT(Distance(piece->position(), newest.position()), 2 * newest.radius() - 0.005f);
  }
}

TEST_F(ShotResolution, AFailedCoverReturnsTheQueenAndTakesHerMarker) {
  for (const Variant variant : {kDiscPool, kCarromGame}) {
    Start({variant});
    PlayShot("W");
    PlayShot("Q");
    EXPECT_TRUE(ShowsPendingQueen(PLAYER_1));
    EXPECT_TRUE(Sees("Cover the queen!"));
    // The wrong colour fails to cover the queen. She goes back, yet the man counts for player 2
    // and player 1 keeps the one potted earlier: 1 to 1.
    PlayShot("B");
    EXPECT_FALSE(Board().Centerclassicmode->pIsPotted);
    EXPECT_FALSE(ShowsPendingQueen(PLAYER_1) || ShowsQueen(PLAYER_1));
    EXPECT_EQ(Scores(), std::pair(1, 1));
  }
}

TEST_F(ShotResolution, TheQueenFirstHintIsOffWhileSheIsInAStack) {
  Start({kCarromGame});
  int hints = 0;
  Hear(Match().QueenPotFirstEvent, [&] { ++hints; });
  PlayShot("WWWWW");
  EXPECT_TRUE(Match().pQueenHasToPotFirst());
  PlayShot("Q");
  EXPECT_FALSE(Match().pQueenHasToPotFirst());

  Start({kCarromGame});
  // Here the fifth man and the queen fall in one shot, so the hint has no reason to come. The
  // count runs over both matches and stays at the 1 from the first.
  PlayShot("WWWWWQ");
  EXPECT_FALSE(Match().pQueenHasToPotFirst());
  EXPECT_TRUE(ShowsQueen(PLAYER_1));
  EXPECT_EQ(hints, 1);
}

TEST_F(ShotResolution, AFoulSettlesAPendingCover) {
  Start({kCarromGame});
  // Leaves player 1 with an uncovered queen and player 2 one man short of six. Potting that last
  // man for player 2 is then the foul, and it must also end the wait for a cover.
  PlayShot("QBBBBB");
  PlayShot("B");
  EXPECT_FALSE(Match()._QueenSupportRequired);
  EXPECT_FALSE(Board().Centerclassicmode->pIsPotted);

  // Player 2's next pot must not cover a queen that it never potted.
  PlayShot("W");
  EXPECT_FALSE(Match().IsAnyPlayerHoldingQueen());
}

TEST_F(ShotResolution, InFreeStyleTheQueenCountsOnceCoveredAndCanBeLostAsAPenalty) {
  Start({kFreeStyle});
  PlayShot("Q");
  EXPECT_EQ(Scores(), std::pair(0, 0));
  PlayShot("D");
  EXPECT_TRUE(Sees("60 / 120"));
  EXPECT_TRUE(ShowsQueen(PLAYER_1));

  // The miss in the middle is player 2's and hands the turn back, so both fouls are player 1's.
  // They cost the man and the queen, one after the other, and 60 falls to 0.
  for (const char* potted : {"S", "", "S"}) PlayShot(potted);
  EXPECT_EQ(Scores(), std::pair(0, 0));
  EXPECT_FALSE(Match().IsAnyPlayerHoldingQueen());
  EXPECT_FALSE(ShowsQueen(PLAYER_1));

  // Player 2 starts from nothing, so six of these men bring the 120 points needed, 20 each.
  PlayShot("LLLLLL");
  EXPECT_EQ(Match().mWinningPalyer, &Match()._Player[1]);
}

TEST_F(ShotResolution, PiecesPutBackAfterTheFirstShotGetPlacesOfTheirOwn) {
  Start({kFreeStyle});
  PlayShot("LLLLLLDDDDDD");
  for (const auto& piece : Board().pieces()) {
    EXPECT_FALSE(piece->pIsPotted);
    for (const auto& other : Board().pieces()) {
      if (piece == other) continue;
      EXPECT_GT(Distance(piece->position(), other->position()), 2 * piece->radius() - 0.005f);
    }
  }
}

TEST_F(ShotResolution, AStrikerKnockedInAfterItStoppedIsJudgedOnce) {
  Start({kDiscPool});
  int judgements = 0;
  Hear(Match().JudgingEvent, [&] { ++judgements; });
  TheStriker().node().SetWorldPosition(InWorld({2.1f, -2.1f}));
  CarromMen& man = Piece('W');
  man.node().SetWorldPosition(InWorld({1.5f, -1.5f}));
  man.body().velocity = {1.6f, -1.6f};
  // A shot without force: the striker counts as played but stays beside the pocket until the
  // rolling man pushes it in. The six seconds after that leave room for a second judgement, which
  // must not come.
  TheStriker().ApplyForce(0);
  WaitUntil([] { return TheStriker().pIsPotted; });
  Wait(6);
  EXPECT_EQ(judgements, 1);
  EXPECT_EQ(Match()._PlayerTurn, PLAYER_2);
}

TEST_F(ShotResolution, LeavingCancelsTheJudgementAndTheChat) {
  Start({kDiscPool, 0, false});
  int announcements = 0;
  PlayShot("WBB");
  Pot("Q");
  Wait(0.2);
  // Listening starts only now, so nothing announced for the first shot is counted. The queen has
  // just been potted and her judgement is still to come when the room is left.
  Hear(Match().ChatCueEvent, [&](ChatCue) { ++announcements; });
  Hear(Match().UpdatePlayerScoreEvent, [&](const Player&) { ++announcements; });
  Match().LeaveRoom();
  Wait(6);
  EXPECT_EQ(announcements, 0);
}

TEST_F(ShotResolution, PottingTheComputersMenCuesItsChat) {
  Start({kDiscPool, 0, false});
  std::map<ChatCue, int> cues;
  Hear(Match().ChatCueEvent, [&](ChatCue cue) { ++cues[cue]; });
  PlayShot("WBB");
  Wait(5);
  // The map is sorted by cue, so the pairs must stand in the order of the enum. A cue of any other
  // kind would add an entry and fail the match.
  EXPECT_THAT(cues,
              ElementsAre(Pair(ChatCue::kUserPotMultipleMarble, 1), Pair(ChatCue::kUserWrongBallPot, 4)));
}

}  // namespace
}  // namespace carrom
