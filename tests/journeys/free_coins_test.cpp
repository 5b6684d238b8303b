/*
 * Plays the free coins screen and the coin video as a player would, and checks what they pay and
 * when they open again. The fixture opens the ladder at level 3 and climbs it video by video,
 * comparing the gain with the reward table. Time passes by waiting, by coming back later or by
 * moving the clock during a video.
 */
#include "match/controller/game_manager.h"
#include "match/table/lobby_data_handler.h"
#include "progression/reward_tables.h"
#include "support/rewards_test.h"

namespace carrom {
namespace {

class FreeCoinsJourney : public RewardsTest {
 protected:
  // Steps count from 1 and the table from 0, so step 1 reads entry 0.
  static Money CoinsOfStep(int step) {
    return Money::Coins(Shared<RewardTables>().FreeRewardCoinValue[step - 1]);
  }

  void OpenLadder() {
    Record().Level = 3;
    Press("FreeCoins");
  }
  void Climb(int step) {
    Watch("LadderStep" + std::to_string(step));
    Settle();
    EXPECT_EQ(Gain(), CoinsOfStep(step));
  }
  /// The steps that can be taken now.
  std::vector<int> OpenSteps() {
    std::vector<int> open;
    for (int step = 1; step <= kLadderSteps; ++step) {
      if (CanTap("LadderStep" + std::to_string(step))) open.push_back(step);
    }
    return open;
  }
};

TEST_F(FreeCoinsJourney, TheGiftReturnsAfterThreeHoursWhetherTheGameRunsOrNot) {
  Press("FreeCoins");
  Press("ClaimFreeCoins");
  EXPECT_TRUE(Sees(" 03 : 00 : 00"));
  Wait(1);
  EXPECT_TRUE(Sees(" 02 : 59 : 59"));
  EXPECT_EQ(Gain(), Money::Coins(300));
  EXPECT_EQ(keys::freecoins100times.Get(), 0);

  // With the second waited above, 10800 - 1 - 10740 leaves 59 seconds, so the text is matched up
  // to its tens digit.
  ComeBackAfter(3 * 60 * 60 - 60);
  Press("FreeCoins");
  EXPECT_TRUE(Sees(" 00 : 00 : 5"));
  EXPECT_FALSE(CanTap("ClaimFreeCoins"));
  Wait(60);
  EXPECT_TRUE(CanTap("ClaimFreeCoins"));
}

TEST_F(FreeCoinsJourney, APlayerWithNothingEarnsTheFirstFeeByOneVideo) {
  ASSERT_TRUE(wallet::Spend(Money::Coins(wallet::Coins())));
  Press("Coins");
  Watch("WatchForCoins");
  Settle();
  EXPECT_GE(wallet::Coins(), LobbyDataHandler::Cards().front()._EntryFeeValue);
  EXPECT_EQ(keys::QuestUsed(4).Get(), 1);
  EXPECT_TRUE(CanTap("WatchForCoins"));
}

TEST_F(FreeCoinsJourney, TheLadderOpensAtLevelThreeAndItsTopGivesExperience) {
  Record().Level = 2;
  Press("FreeCoins");
  EXPECT_THAT(OpenSteps(), testing::IsEmpty());
  Press("FreeCoinsScreenClose");

  OpenLadder();
  for (int step = 1; step <= kLadderSteps; ++step) {
    // Exactly one step is open at a time, and no experience comes before the last one is climbed.
    EXPECT_EQ(OpenSteps(), std::vector{step});
    EXPECT_EQ(Record().XP, 0);
    Climb(step);
  }
  EXPECT_THAT(OpenSteps(), testing::IsEmpty());
  EXPECT_EQ(Record().XP, Match().LevelShowData.LevelDataobj.RewardCollections);
  EXPECT_TRUE(keys::QuestsOpen(4).IsSet());
}

TEST_F(FreeCoinsJourney, TheLadderOutlastsARestartAndStartsAfreshHalfAnHourAfterItsFirstStep) {
  OpenLadder();
  Climb(1);
  Climb(2);
  // Twenty of the thirty minutes leave just under ten, and the seconds are not matched because the
  // climbing took some.
  ComeBackAfter(20 * 60);
  OpenLadder();
  EXPECT_EQ(OpenSteps(), std::vector{3});
  EXPECT_TRUE(Sees(" 00 : 09 : "));

  ComeBackAfter(10 * 60);
  OpenLadder();
  EXPECT_EQ(OpenSteps(), std::vector{1});
  EXPECT_FALSE(Sees("Resets in"));
}

TEST_F(FreeCoinsJourney, AStepWhoseVideoOutlastsTheLadderIsStillPaid) {
  OpenLadder();
  Climb(1);
  Press("LadderStep2");
  // The ladder runs out during the video of step 2, which is still paid, while step 1 opens again.
  MoveClock(30 * 60);
  WaitForControl("LadderStep1");
  Settle();
  EXPECT_EQ(Gain(), CoinsOfStep(2));
  EXPECT_EQ(OpenSteps(), std::vector{1});
}

}  // namespace
}  // namespace carrom
