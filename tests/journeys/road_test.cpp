// From the home screen to a match and back, by touch alone.
#include "chests/chest_slots.h"
#include "match/controller/game_manager.h"
#include "selfplay/scripted_player.h"
#include "shell/data/player_data_manager.h"
#include "shell/data/wallet.h"
#include "shell/screens/ui_game_mode.h"
#include "support/game_test.h"

namespace carrom {
namespace {

using testing::Contains;
using testing::ElementsAre;

class RoadTest : public GameTest {
 protected:
  static const Statistics& Record() { return PlayerDataManager::pPlayerData().GameStats; }

  /// Lets an interstitial come, and sends it away.
  void CloseAd() {
    Wait(1);
    Back();
  }

  /// A new player's first match, on the first table. True when it is won and a rematch is granted.
  bool WinAndAskForMore() {
    options().data = first_folder_ / std::to_string(options().seed);
    Restart();
    Press("DiscPool");
    Press("Play");
    WaitForText("Opponent found!");
    EXPECT_EQ(wallet::Coins(), 4800);
    WaitForScene(scene::kDiscPool);
    ScriptedPlayer(*this, options().seed, 0).PlayMatch();
    if (Record().TotalGameWon == 0) return false;

    CloseAd();
    WaitForText("A chest is waiting");
    EXPECT_EQ(wallet::Coins(), 5200);
    Press("Rematch");
    Wait(1);
    return Sees("Let's play again!");
  }

 private:
  const std::filesystem::path first_folder_ = options().data;
};

TEST_F(RoadTest, AWinARematchAndALossAreAllKept) {
  // The computer seldom loses. With this seed it does and then agrees; after a change of play, with a later
  // one.
  options().seed = 23;
  while (!WinAndAskForMore()) ASSERT_LT(++options().seed, 200u);
  WaitForScene(scene::kMatchMaking);
  WaitForScene(scene::kDiscPool);

  Press("PlayerAvatar");
  EXPECT_TRUE(Sees("1 OUT OF 2"));
  EXPECT_THAT(Texts(), testing::AllOf(Contains("W").Times(1), Contains("L").Times(0)));
  for (const char* button : {"OwnProfileClose", "Menu", "MenuLeave", "LeaveConfirm"}) Press(button);
  EXPECT_EQ(SceneName(), scene::kHome);

  Restart();
  EXPECT_EQ(wallet::Coins(), 5000);
  EXPECT_EQ(chest_slots::StateOf(0), SlotState::kLocked);
  EXPECT_EQ(Record().TotalGamePlayed, 2);
  EXPECT_EQ(Record().TotalGameWon, 1);
  EXPECT_THAT(Record().RecentGames, ElementsAre(false, true, false, false, false));
}

TEST_F(RoadTest, PassAndPlayCostsNothingAndCountsForNothing) {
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
    Wait(8.5);
    EXPECT_EQ(SceneName(), scene::kMatchMaking);
    WaitForScene(match_scene, 0.5);

    const GameTableData table = Match().TableData();
    EXPECT_EQ(table._ID, 1);
    EXPECT_TRUE(table.GamesPlayedSelectedRange.Contains(static_cast<float>(table.FinalGamesPlayedValue)));
    EXPECT_EQ(table.FinalGamesWon, table.FinalGamesPlayedValue * table.FinalGamesWinRate / 100);
    EXPECT_EQ(Match().PucksData().black_set, table.FinalMarbleValue);
    EXPECT_FLOAT_EQ(keys::AiShooterAimValue.Get() * kBarSteps,
                    keys::PlayerShooterAim(table.FinalShooterValue).Get());
  }
}

TEST_F(RoadTest, AMatchWithoutASearchStillHasAnOpponentAndItsOwnRules) {
  Press("FreeStyle");
  UIGameMode::Instance->multiplayerdata();
  WaitForScene(scene::kDiscPool);
  WaitForText("You Start!", 1);
  EXPECT_EQ(Match().variant(), Variant::kDiscPool);
  EXPECT_NE(Match().pOpponentProfileData._Icon, nullptr);
}

}  // namespace
}  // namespace carrom
