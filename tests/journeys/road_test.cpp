// From the home screen to a match and back, by touch alone.
#include "chests/chest_slots.h"
#include "match/controller/game_manager.h"
#include "match/table/lobby_data_handler.h"
#include "selfplay/scripted_player.h"
#include "shell/data/player_data_manager.h"
#include "shell/data/wallet.h"
#include "shell/screens/ui_game_mode.h"
#include "support/game_test.h"
#include "support/winning.h"

namespace carrom {
namespace {

using testing::Contains;
using testing::ElementsAre;

class RoadTest : public GameTest {
 protected:
  // Looked up on each call, so after a Restart it shows the record as it was loaded again.
  static const Statistics& Record() { return PlayerDataManager::pPlayerData().GameStats; }

  /// Lets an interstitial come, and sends it away.
  void CloseAd() {
    // The ad needs a moment to appear; a back key pressed too early would go to the screen beneath
    // it.
    Wait(1);
    Back();
  }

  /// Passes over the draws with which the computer would refuse a rematch.
  static void PutTheComputerInTheMood() {
    // Looks ahead on a copy of the random source, so the test itself spends no draw. The loop then
    // moves the real source on, one draw at a time, until the next result is not 0. Another draw
    // between this call and the computer's answer would undo the effect.
    const auto would_refuse = [] { return RandomSource(Random()).Int(0, 4) == 0; };
    while (would_refuse()) Random().Int(0, 4);
  }
};

TEST_F(RoadTest, AWinARematchAndALossAreAllKept) {
  for (const char* button : {"DiscPool", "NextTable", "Play"}) Press(button);
  WaitForText("Opponent found!");
  // The entry fee of 500 has left the 5000 by the time the opponent is found.
  EXPECT_EQ(wallet::Coins(), 4500);
  WinMatch(*this);
  CloseAd();
  WaitForText("A chest is waiting");
  // The prize is twice the fee: 4500 + 1000.
  EXPECT_EQ(wallet::Coins(), 5500);

  PutTheComputerInTheMood();
  Tap("Rematch");
  WaitForText("Let's play again!", 2);
  WaitForScene(scene::kMatchMaking);
  WaitForScene(scene::kDiscPool);

  Press("PlayerAvatar");
  // The rematch counts as played from its start, so the record reads one win out of two while it
  // is still going on. It has no result yet, hence one W and no L.
  EXPECT_TRUE(Sees("1 OUT OF 2"));
  EXPECT_THAT(Texts(), testing::AllOf(Contains("W").Times(1), Contains("L").Times(0)));
  for (const char* button : {"OwnProfileClose", "Menu", "MenuLeave", "LeaveConfirm"}) Press(button);
  EXPECT_EQ(SceneName(), scene::kHome);

  Restart();
  // Leaving gives no fee back: 5500 less the rematch's 500.
  EXPECT_EQ(wallet::Coins(), 5000);
  EXPECT_EQ(chest_slots::StateOf(0), SlotState::kLocked);
  EXPECT_EQ(chest_slots::ChestIn(0).table_name, "Coastal Bench");
  EXPECT_EQ(Record().TotalGamePlayed, 2);
  EXPECT_EQ(Record().TotalGameWon, 1);
  // The newest game stands first: the match that was left, then the win. Just two games were
  // played, so the other three entries are places not yet filled.
  EXPECT_THAT(Record().RecentGames, ElementsAre(false, true, false, false, false));
}

TEST_F(RoadTest, AWinInAnyVariantOnAnyScreenPaysItsTableAndBringsAChest) {
  const std::pair<const char*, Vec2> roads[] = {{"CarromGame", {1080, 1920}}, {"FreeStyle", {1080, 2400}}};
  for (int slot = 0; const auto& [card, screen] : roads) {
    // The screen is set before Restart, so that the game starts up with it.
    options().screen = screen;
    Restart();
    const double before = wallet::Coins();
    for (const char* button : {card, "NextTable", "Play"}) Press(button);
    WinMatch(*this);
    // The game is stopped as soon as the win is reached, so the prize and the chest are read from
    // what was kept across the restart.
    Stop();
    Restart();
    // The fee goes out and twice the fee comes in, which leaves a gain of one fee.
    EXPECT_EQ(wallet::Coins(), before + LobbyDataHandler::Cards()[1]._EntryFeeValue) << card;
    EXPECT_EQ(chest_slots::StateOf(slot++), SlotState::kLocked) << card;
    // Set back so that the experience of the first win cannot add up with that of the second.
    PlayerDataManager::pPlayerData().XP = 0;
  }
}

TEST_F(RoadTest, PassAndPlayCostsNothingAndCountsForNothing) {
  // A copy of the whole record, so the comparison at the end covers every field that its equality
  // looks at, not the coins alone.
  const PlayerData before = PlayerDataManager::pPlayerData();
  Press("PassAndPlay");
  Press("PassDiscPool");
  EXPECT_TRUE(Sees("Player 1 Start!"));
  ScriptedPlayer(*this).PlayMatch();
  CloseAd();
  WaitForText("Wins!");

  Press("Rematch");
  EXPECT_TRUE(Sees("Player 1 Start!"));
  for (const char* button : {"Menu", "MenuLeave", "LeaveConfirm"}) Press(button);
  EXPECT_EQ(SceneName(), scene::kHome);
  EXPECT_EQ(PlayerDataManager::pPlayerData(), before);
  EXPECT_EQ(chest_slots::StateOf(0), SlotState::kEmpty);
}

TEST_F(RoadTest, EachVariantsSearchLeadsToItsSceneWithAnOpponentFitForTheTable) {
  const std::pair<const char*, const char*> roads[] = {
      {"CarromGame", scene::kCarromGame}, {"FreeStyle", scene::kFreeStyle}, {"DiscPool", scene::kDiscPool}};
  for (const auto& [card, match_scene] : roads) {
    Restart();
    for (const char* button : {card, "NextTable"}) Press(button);
    Tap("Play");
    // After 8.5 s the search must still be on, and within another 0.5 s the match must begin, so
    // this holds the length of the search from both sides.
    Wait(8.5);
    EXPECT_EQ(SceneName(), scene::kMatchMaking);
    WaitForScene(match_scene, 0.5);

    const GameTableData table = Match().TableData();
    EXPECT_EQ(table._ID, 1);
    EXPECT_TRUE(table.GamesPlayedSelectedRange.Contains(static_cast<float>(table.FinalGamesPlayedValue)));
    EXPECT_EQ(table.FinalGamesWon, table.FinalGamesPlayedValue * table.FinalGamesWinRate / 100);
    EXPECT_EQ(Match().PucksData().black_set, table.FinalMarbleValue);
    // The stored aim is a share of the bar, so it is multiplied by the bar's steps before it is
    // compared with the shooter's own value.
    EXPECT_FLOAT_EQ(keys::AiShooterAimValue.Get() * kBarSteps,
                    keys::PlayerShooterAim(table.FinalShooterValue).Get());
  }
}

TEST_F(RoadTest, AMatchWithoutASearchStillHasAnOpponentAndItsOwnRules) {
  Press("FreeStyle");
  // Calls the mode screen directly, so no search comes before the match. Although Free Style was
  // pressed, both the scene and the variant must be disc pool.
  UIGameMode::Instance->multiplayerdata();
  WaitForScene(scene::kDiscPool);
  WaitForText("You Start!", 1);
  EXPECT_EQ(Match().variant(), Variant::kDiscPool);
  EXPECT_NE(Match().pOpponentProfileData._Icon, nullptr);
}

}  // namespace
}  // namespace carrom
