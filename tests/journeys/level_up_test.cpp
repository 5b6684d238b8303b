/*
 * Sets experience directly and checks the level-up offer: one whole point is a level worth 20
 * diamonds, the fraction is kept, and an offer put off or held back by the daily reward comes
 * later.
 */
#include "shell/services/rewarded_video.h"
#include "support/rewards_test.h"

namespace carrom {
namespace {

using LevelUpJourney = RewardsTest;

TEST_F(LevelUpJourney, ADoubledCollectPaysOnce) {
  // One level and 0.05 over: the doubled collect pays 2 * 20 diamonds and leaves the fraction.
  Record().XP = 1.05f;
  Watch("CollectLevelDouble");
  EXPECT_FALSE(CanTap("CollectLevel"));
  EXPECT_FALSE(CanTap("CollectLevelDouble"));
  // Raises the video's reward a second time by hand, which must add nothing to the 40 diamonds.
  VideoRewarded(VideoPurpose::LevelUpCoin).Raise();
  Settle();

  EXPECT_EQ(Gain(), Money::Diamonds(40));
  EXPECT_NEAR(Record().XP, 0.05, 1e-5);
  EXPECT_TRUE(Sees("LEVEL : 2"));
  EXPECT_FALSE(Sees("Level Up!"));
}

TEST_F(LevelUpJourney, TheSecondOfTwoLevelsStaysOnOffer) {
  // Two levels are due, so collecting one brings the next offer, and level 1 ends at 3.
  Record().XP = 2.5f;
  Press("CollectLevel");
  Settle();
  ASSERT_TRUE(CanTap("CollectLevel"));
  Press("CollectLevel");
  Settle();

  EXPECT_EQ(Gain(), Money::Diamonds(40));
  EXPECT_EQ(Record().Level, 3);
  EXPECT_FALSE(Sees("Level Up!"));
}

TEST_F(LevelUpJourney, ALevelWaitsForTheDailyReward) {
  Record().XP = 1;
  ComeBackAfter(kDay);
  EXPECT_TRUE(Sees("LEVEL : 1"));
  Watch("ClaimDailyDouble");
  WaitForControl("CollectLevel");
}

TEST_F(LevelUpJourney, ALevelThatIsPutOffIsOfferedOnTheNextVisit) {
  Record().XP = 1;
  Press("LevelUpClose");
  Settle();
  EXPECT_FALSE(Sees("Level Up!"));
  EXPECT_EQ(Record().Level, 1);
  EXPECT_TRUE(Sees("LEVEL : 1"));

  Restart();
  Press("CollectLevel");
  Settle();
  EXPECT_EQ(Gain(), Money::Diamonds(20));
}

}  // namespace
}  // namespace carrom
