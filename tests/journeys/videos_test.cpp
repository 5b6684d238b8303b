/*
 * Walks each way to a rewarded video by touch and checks that its purpose is rewarded exactly
 * once. A Route pairs a purpose with the state it needs and the controls that lead to it, and a
 * single loop plays them all. In each round the game restarts on a data folder of its own, then
 * the state is arranged, a listener subscribed and the controls pressed.
 */
#include <set>

#include "progression/achievements/achivements.h"
#include "shell/data/player_data_manager.h"
#include "shell/services/rewarded_video.h"
#include "support/chest_test.h"

namespace carrom {
namespace {

using enum VideoPurpose;

/// One way to a video: where the player must stand, and the controls to press from the home screen.
struct Route {
  VideoPurpose purpose;
  std::function<void()> arrange;
  std::vector<std::string> controls;
};

using VideosJourney = ChestTest;

TEST_F(VideosJourney, EveryPurposeIsReachedByTouchAndRewardedOnce) {
  const auto as_new = [] {};
  const auto with_goals_met = [] {
    keys::winThreegameinrow.Set(3);
    keys::QuestUsed(2).Set(50);
    Achivements::Refresh();
  };
  const auto with_two_chests = [] {
    for (int i = 0; i < 2; ++i) chest_slots::Store(ChestType::Gold, 4, "Table");
  };
  // The restart follows the change of the clock, so the game starts up on the new day and can
  // offer its daily reward.
  const auto a_day_later = [this] {
    MoveClock(24 * 60 * 60);
    Restart();
  };
  // The bonus card's place among the chest's cards is not fixed here, so cards are turned until
  // its button can be tapped.
  const auto at_the_bonus_card = [this] {
    StoreReady(ChestType::Bronze, 0);
    Press("Chest0Ready");
    while (!CanTap("ChestBonus")) NextCard(3);
  };
  const Route routes[] = {
      {WatchVideoFreeCoins, as_new, {"FreeCoins", "WatchForCoins"}},
      {WatchVideoFreeDiamond, as_new, {"ShopTab", "FreeDiamond", "FreeDiamondWatch"}},
      {WatchVideoFreeReward,
       [] { PlayerDataManager::pPlayerData().Level = 3; },
       {"FreeCoins", "LadderStep1"}},
      {WatchVideoFreeSpin, [] { keys::FreeSpinValueTotal.Set(0); }, {"PrizeWheel", "SpinByVideo"}},
      {DBAchivement, with_goals_met, {"AchievementsTab", "ClaimAchievement3Double"}},
      {DBQuest, with_goals_met, {"AchievementsTab", "ShowQuests", "ClaimQuest2Double"}},
      {DoubleReward, a_day_later, {"ClaimDailyDouble"}},
      {LevelUpCoin, [] { PlayerDataManager::pPlayerData().XP = 1; }, {"CollectLevelDouble"}},
      {Collect2xBtn, as_new, {"PrizeWheel", "Spin", "CollectPrizeDouble"}},
      {WatchVideoParellelVideo,
       with_two_chests,
       {"Chest0Locked", "ChestStart", "ChestPopupClose", "Chest1Locked", "ChestParallel"}},
      {SkipWatchVideo, with_two_chests, {"Chest0Locked", "ChestStart", "ChestSkip"}},
      {OpenNowWatchVideo, with_two_chests, {"Chest0Locked", "ChestStart", "ChestSkip", "ChestOpenByVideo"}},
      {QuestionMarkWatchVideo, at_the_bonus_card, {"ChestBonus"}},
      {MiniGamesWatchVideo, as_new, {"LuckyShot", "LuckyFree"}}};

  // Copied before the loop, because options().data is overwritten in every round.
  const std::filesystem::path folder = options().data;
  std::set<VideoPurpose> rewarded;
  for (const auto& [purpose, arrange, controls] : routes) {
    SCOPED_TRACE(controls.back());
    // The last control differs in every route, so it serves as a folder name, and no route sees
    // the progress of another.
    options().data = folder / controls.back();
    Restart();
    // Must follow Restart, since most of these steps change the running game's data, and the
    // restart has just switched folders.
    arrange();
    int rewards = 0;
    Object listener;
    VideoRewarded(purpose).Subscribe(listener, [&rewards] { ++rewards; });

    for (const std::string& control : controls) Press(control);
    // The wait goes on after the reward may have come, so a second one would be counted too.
    Wait(6);
    EXPECT_EQ(rewards, 1);
    rewarded.insert(purpose);
  }
  // The set ignores repeated purposes, so its size matches only if every purpose has a route; a
  // newly added purpose fails here until it gets one.
  EXPECT_EQ(rewarded.size(), kVideoPurposeCount);
}

}  // namespace
}  // namespace carrom
