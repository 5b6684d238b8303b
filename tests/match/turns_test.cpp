/*
 * Follows matches from turn to turn: how long a turn lasts, who opens, what expiries, wins and
 * departures do to the result, and which records change. Matches against the computer count in the
 * player's statistics and in those of the table, while pass and play leaves the player's alone.
 * The tests write the stored keys before a match begins, then let time pass or play shots and read
 * the keys and statistics back. The last one runs the network mode without a real peer by setting
 * the session's flags itself.
 */
#include "shell/data/player_data_manager.h"
#include "support/match_test.h"

namespace carrom {
namespace {

using enum Turn;
using enum Variant;
using testing::ElementsAre;
using Turns = MatchTest;

// Table 3, where nine men win a disc pool match. The false turns pass and play off.
constexpr MatchSetup kAgainstComputer{kDiscPool, 3, false};

const Statistics& Stats() { return PlayerDataManager::pPlayerData().GameStats; }

TEST_F(Turns, EveryTurnFromTheFirstHasTheEquipmentsTimeAndExpiriesNeverEndPassAndPlay) {
  keys::PlayerShooterTimeValue.Set(0.5f);
  keys::PlayerPowerTimeValue.Set(0.1f);
  // The bonus of an earlier match must not be carried over.
  Start();
  std::optional<float> first_ring;
  Hear(Match().OnTimerTick,
       [&](Turn, float left, float total) { first_ring = first_ring.value_or(left / total); });
  StartMatch(*this, {});
  std::vector<double> lengths;
  double began = Time().now;
  Hear(Match().ChangeTurnEvent, [&](Turn, bool) { began = Time().now; });
  Hear(Match().JudgingEvent, [&] { lengths.push_back(std::round(Time().now - began)); });
  // Seven turns of 18 seconds are 126, and the judgements in between take time too, so the limit
  // is 200. Four of the expiries are player 1's, more than the three that lose against the
  // computer.
  WaitUntil([&] { return lengths.size() == 7; }, 200);
  EXPECT_THAT(lengths, ElementsAre(18, 18, 18, 18, 18, 18, 18));
  EXPECT_GT(first_ring, 0.99f);
  Wait(2);
  EXPECT_FALSE(Match().mIsGameOver);
}

TEST_F(Turns, TheOpeningTurnHasTheEquipmentsAimLine) {
  keys::PlayerShooterAimValue.Set(0.25f);
  keys::PlayerPowerAimValue.Set(0.5f);
  for (const Turn opener : {PLAYER_1, PLAYER_2}) {
    SCOPED_TRACE(static_cast<int>(opener));
    StartMatch(*this, {kDiscPool, 3, false, opener});
    Wait(0.5);
    // If the computer opens, its whole turn has to pass before the player can aim, hence the long
    // limit.
    WaitUntil([] { return Match().pIsYourTurn() && Match().IsAiming(); }, 60);
    Frame();  // in which the board dresses the striker for the side to play
    EXPECT_NEAR(TheStriker().m_SlingShotLineDistance, 3.75f, 1e-4);
  }
}

TEST_F(Turns, TheComputerOpensWithOneAnnouncementAndNobodyCanTouchMeanwhile) {
  std::vector<std::pair<Turn, bool>> heard;
  Hear(Match().ChangeTurnEvent, [&](Turn turn, bool same) { heard.emplace_back(turn, same); });
  StartMatch(*this, {kDiscPool, 0, false, PLAYER_2});
  Wait(0.3);
  EXPECT_THAT(heard, ElementsAre(std::pair(PLAYER_2, true)));
  // The player tries to shoot during the computer's turn. Nothing may leave, so the match is still
  // aiming afterwards.
  player.Shoot({0, -1}, 0.2f);
  EXPECT_TRUE(Match().IsAiming());
}

TEST_F(Turns, ThreeExpiriesLoseAgainstTheComputer) {
  // Both streaks start at 3 to show that the defeat treats them differently: the first keeps its
  // value and the second falls to 0.
  keys::winThreegameinrow.Set(3);
  keys::winfivegamesinrow.Set(3);
  Start(kAgainstComputer);
  std::optional<std::pair<Turn, WinType>> result;
  Hear(Match().GameOverEvent, [&](const Player& winner, WinType type) { result = {winner.side(), type}; });
  for (int expiry = 0; expiry < 3; ++expiry) {
    ASSERT_FALSE(result);
    // The clock stops when the player's turn expires and runs again for the computer's, unless the
    // third expiry has ended the match. That is why the waits from here on also accept the end of
    // the game.
    WaitUntil([] { return !Match().mTimeIsRemaining; });
    WaitUntil([] { return Match().mTimeIsRemaining || Match().mIsGameOver; });
    // The computer misses at once.
    if (!result) Pot("");
    WaitUntil([] { return Match().pCanInteractToGame() || Match().mIsGameOver; });
  }
  EXPECT_EQ(result, std::pair(PLAYER_2, WinType::Leave));
  EXPECT_EQ(keys::winThreegameinrow.Get(), 3);
  EXPECT_EQ(keys::winfivegamesinrow.Get(), 0);
}

TEST_F(Turns, AWinAgainstTheComputerIsCountedForBoth) {
  // Gives the opponent of table 3 a past of 99 games, 40 of them won, the latest a win. The defeat
  // that follows makes it 40 of 100, a rate of 40, and pushes the earlier win to second place in
  // its recent games.
  GameSettings::pInstance().setFinalGamesPlayedValue(3, 99);
  GameSettings::pInstance().setFinalGamesWon(3, 40);
  GameSettings::pInstance().setFinalRecentGamesAfterWinLoss(3, 0, true);
  Start(kAgainstComputer);
  // All nine men in one shot win the match at once, which also counts as a win in a single turn.
  PlayShot("WWWWWWWWW");

  EXPECT_EQ(std::pair(Stats().TotalGamePlayed, Stats().TotalGameWon), std::pair(1, 1));
  EXPECT_THAT(Stats().RecentGames, ElementsAre(true, false, false, false, false));
  EXPECT_GE(PlayerDataManager::pPlayerData().XP, Match().LevelShowData.LevelDataobj.GameWon);
  for (const CountKey& key :
       {keys::Win100Classicgame, keys::QuestUsed(0), keys::wintengameinrow, keys::Wingameinsingleturn}) {
    EXPECT_EQ(key.Get(), 1) << key.Name();
  }
  EXPECT_EQ(keys::Pottotalof1000ball.Get(), 9);
  EXPECT_EQ(Match().TableData().FinalGamesWinRate, 40);
  EXPECT_THAT(Match().TableData().FinalRecentGames, ElementsAre(false, true, false, false, false));

  // Leaving in the moment before the result is shown is no loss.
  Match().LeaveRoom();
  EXPECT_TRUE(Stats().RecentGames[0]);
}

TEST_F(Turns, PassAndPlayChangesNoStatistics) {
  const PlayerData before = PlayerDataManager::pPlayerData();
  Start();
  PlayShot("WWWWWW");
  // Without a finished match the checks below would hold for no reason, so the test stops here if
  // nobody has won.
  ASSERT_TRUE(Match().mIsGameOver);
  EXPECT_EQ(PlayerDataManager::pPlayerData(), before);
  EXPECT_EQ(keys::Pottotalof1000ball.Get() + keys::Win100Classicgame.Get(), 0);
}

TEST_F(Turns, TheMenuAsksBeforeLeavingWhichIsALossAgainstTheComputer) {
  Start(kAgainstComputer);
  PlayShot("W");
  // Leaves the queen uncovered on purpose. The last check of this test starts another match and
  // must find no cover still owed.
  PlayShot("Q");
  Press("Menu");
  TapAt(OnScreen({1, 1}));
  Wait(0.3);
  EXPECT_FALSE(CanTap("MenuLeave"));
  // With the menu closed, the back key brings up the same question as the menu's own entry.
  Back();
  Press("LeaveCancel");
  EXPECT_FALSE(Sees("Leave the match?"));

  const GameTableData before = Match().TableData();
  Press("Menu");
  Press("MenuLeave");
  Press("LeaveConfirm");
  EXPECT_EQ(SceneName(), scene::kHome);
  EXPECT_EQ(std::pair(Stats().TotalGamePlayed, Stats().TotalGameWon), std::pair(1, 0));
  // Read again by its id after the scene has changed, because the copy above still holds the
  // numbers from before the departure. The opponent has one more win, but the number of games
  // played does not move.
  const GameTableData after = GameSettings::pInstance().GetTableData(before._ID);
  EXPECT_EQ(after.FinalGamesWon, before.FinalGamesWon + 1);
  EXPECT_EQ(after.FinalGamesPlayedValue, before.FinalGamesPlayedValue);

  StartMatch(*this, {});
  EXPECT_FALSE(Match()._QueenSupportRequired);
}

TEST_F(Turns, TheNetworkModeWaitsForItsPeerRecordsTheShotAndHoldsTheTurn) {
  Start();
  Match().ResetData();
  Match().SelectGameMode(GameMode::MULTIPLAYER);
  Match().SetOwner(true);
  Scene().Load(scene::kDiscPool);
  Wait(1);
  // The scene has been up for a second, yet the clock stands still until both sides are marked as
  // loaded.
  EXPECT_FALSE(Match().mTimeIsRemaining);
  Match().session.mIsUserGameSceneLoaded = Match().session.mIsOpponentGameSceneLoaded = true;
  Frame();
  EXPECT_TRUE(Match().mTimeIsRemaining);

  Pot("S");
  Frame();
  // The striker is entered in the shot's record as number 0.
  EXPECT_THAT(Match().session.mPucksOtherData->GetPottedPuckNo(), ElementsAre(0));
  Wait(4);
  // By now a local match would have passed the turn for this foul. Here the wish to change is only
  // flagged, and player 1 stays on.
  EXPECT_TRUE(Match().session.mShouldTurnChange);
  EXPECT_EQ(Match()._PlayerTurn, PLAYER_1);
}

}  // namespace
}  // namespace carrom
