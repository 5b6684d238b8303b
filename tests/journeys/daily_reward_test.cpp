/*
 * Moves the clock by days, claims the daily reward and compares Gain() with the coins in
 * RewardTables, for the order of the days and for a single payout per day.
 */
#include "progression/daily/popup_reward.h"
#include "progression/reward_tables.h"
#include "shell/services/rewarded_video.h"
#include "support/rewards_test.h"

namespace carrom {
namespace {

using DailyRewardJourney = RewardsTest;

Money CoinsOfDay(int day, int factor = 1) {
  // Days count from 1 and the table from 0, so day must be at least 1.
  return Money::Coins(factor * Shared<RewardTables>().daily_coins[day - 1]);
}

TEST_F(DailyRewardJourney, TheLadderClimbsToTheSeventhDayAndFallsWithAMissedOne) {
  struct Visit {
    int days_later;
    int day_offered;
  };
  // After day 3, a gap of two days falls back to day 1. A visit on the day after day 7 offers day
  // 7 again.
  constexpr Visit kVisits[]{{1, 1}, {1, 2}, {1, 3}, {2, 1}, {1, 2}, {1, 3},
                            {1, 4}, {1, 5}, {1, 6}, {1, 7}, {1, 7}, {3, 1}};
  EXPECT_FALSE(Sees("Daily Reward"));
  for (const auto& [days_later, day] : kVisits) {
    ComeBackAfter(days_later * kDay);
    EXPECT_FALSE(Sees("Day " + std::to_string(day))) << "it is called \"Today\"";
    Press("ClaimDaily");
    EXPECT_EQ(Gain(), CoinsOfDay(day));

    ComeBackAfter(60);
    EXPECT_FALSE(Sees("Daily Reward"));
  }
}

TEST_F(DailyRewardJourney, ItClosesOnlyByAClaimAndPaysOnce) {
  ComeBackAfter(kDay);
  Back();
  TapAt({20, 20});
  Press("ClaimDailyDouble");
  Back();
  Wait(1);
  EXPECT_TRUE(CanTap("ClaimDaily"));
  EXPECT_EQ(Gain(), Money{});

  Watch("ClaimDailyDouble");
  EXPECT_FALSE(Sees("Daily Reward"));
  // Repeats the claim and the video's reward after the popup has gone; the total must stay at
  // twice day 1.
  PopupReward::Instance->ClaimX1();
  VideoRewarded(VideoPurpose::DoubleReward).Raise();
  Wait(1);
  EXPECT_EQ(Gain(), CoinsOfDay(1, 2));
  EXPECT_EQ(Record().DailyRewardCycleCount, 1);
}

}  // namespace
}  // namespace carrom
