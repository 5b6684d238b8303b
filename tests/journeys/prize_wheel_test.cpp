/*
 * Spins the prize wheel to chosen segments and checks that the pointer, the payment and the spin
 * counters agree. The wheel draws from the game's shared random source, so the fixture looks for a
 * seed that yields the wanted segment and installs it just before the spin. The wheel screen is
 * opened before each test and has to be opened again after a restart.
 */
#include "match/controller/game_manager.h"
#include "progression/wheel/spin_wheel.h"
#include "shell/services/rewarded_video.h"
#include "support/rewards_test.h"

namespace carrom {
namespace {

class PrizeWheelJourney : public RewardsTest {
 protected:
  void SetUp() override { Press("PrizeWheel"); }

  /// Spins, with chance arranged so that the wheel draws `segment`.
  static void StartSpinTo(int segment) {
    // The comma throws the first draw away and returns the second. This copies the order in which
    // the wheel draws; another draw in the wheel, or other ranges, would send it to the wrong
    // segment.
    const auto draws = [](RandomSource chance) { return chance.Int(4, 7), chance.Int(0, kWheelSegments); };
    std::uint64_t seed = 0;
    while (draws(RandomSource(seed)) != segment) ++seed;

    keys::FreeSpinValueTotal.Set(1);
    // Seeded directly before the spin, as a draw in between would shift the result.
    Random() = RandomSource(seed);
    SpinWheel::Instance->FreeSpinMethod();
  }

  void SpinTo(int segment) {
    StartSpinTo(segment);
    WaitForControl("CollectPrize");
  }

  static bool PointsAt(int segment) {
    const float degrees = Scene().Find("Segment" + std::to_string(segment))->WorldRotation();
    // The remainder folds full turns away and lies between -180 and 180, so 720 counts as 0 and
    // 359.995 as -0.005.
    return std::abs(std::remainder(degrees, 360.f)) < 0.01f;
  }
};

TEST_F(PrizeWheelJourney, EachSegmentPaysWhatThePointerRestsOn) {
  for (const int factor : {1, 2}) {
    for (int segment = 0; segment < kWheelSegments; ++segment) {
      SCOPED_TRACE(testing::Message() << "segment " << segment << " x" << factor);
      // Cleared for each spin, so that the check below sees the experience of this one alone.
      Record().XP = 0;
      SpinTo(segment);
      EXPECT_TRUE(PointsAt(segment));
      factor == 1 ? Press("CollectPrize") : Watch("CollectPrizeDouble");
      Settle();

      const int amount = factor * Shared<RewardTables>().prize[segment];
      // Segments 0 and 7 pay diamonds, 1 pays spins and 3 experience; the rest pay coins. For 1
      // and 3 the gain in money must therefore be zero.
      const bool diamonds = segment == 0 || segment == 7;
      const bool coins = !diamonds && segment != 1 && segment != 3;
      EXPECT_EQ(Gain(), (Money{coins ? amount : 0.0, diamonds ? amount : 0}));
      // The spin that was granted is used up, so what remains is the prize: one spin, or two when
      // doubled.
      EXPECT_EQ(keys::FreeSpinValueTotal.Get(), segment == 1 ? factor : 0);
      EXPECT_NEAR(Record().XP, Match().LevelShowData.LevelDataobj.Spin + (segment == 3 ? 0.1 * factor : 0),
                  1e-5);
      EXPECT_TRUE(CanTap(segment == 1 ? "Spin" : "SpinByVideo"));
    }
  }
  EXPECT_EQ(keys::Spinthewheel100times.Get(), 2 * kWheelSegments);
  EXPECT_TRUE(keys::QuestsOpen(5).IsSet());
}

TEST_F(PrizeWheelJourney, APrizeCannotBeDoubledWhileItsPanelLingers) {
  SpinTo(2);
  Press("CollectPrize");
  EXPECT_FALSE(CanTap("CollectPrizeDouble"));
  // Raises the reward for doubling by hand after the plain collect; the gain must stay the single
  // amount.
  VideoRewarded(VideoPurpose::Collect2xBtn).Raise();
  Settle();
  EXPECT_EQ(Gain(), Money::Coins(PrizeOfSegment(2).amount));
}

TEST_F(PrizeWheelJourney, UntilThePrizeIsCollectedItCanBeNeitherSpunNorClosed) {
  Press("Spin");
  EXPECT_FALSE(CanTap("SpinByVideo"));
  Back();
  Tap("WheelScreenClose");
  WaitForText("Collect your prize first.");
  WaitForControl("CollectPrize");
  Back();
  Press("CollectPrize");
  Settle();
  EXPECT_EQ(keys::Spinthewheel100times.Get(), 1);

  Tap("WheelScreenClose");
  Wait(1);
  EXPECT_FALSE(CanTap("PrizeWheel"));
  // The home screen takes taps again between 1 and 1.15 seconds after the close button.
  Wait(0.15);
  EXPECT_TRUE(CanTap("PrizeWheel"));
}

TEST_F(PrizeWheelJourney, APrizeOutlastsQuittingAndIsPaidOnce) {
  StartSpinTo(6);
  for (int start = 0; start < 2; ++start) {  // while it turns, and with the prize shown
    Restart();
    Press("PrizeWheel");
    EXPECT_TRUE(PointsAt(6) && CanTap("CollectPrize"));
  }
  // Restarts right after the tap, without waiting for the prize to settle; it must be paid and no
  // longer on offer.
  Tap("CollectPrize");
  Restart();
  Press("PrizeWheel");
  EXPECT_FALSE(CanTap("CollectPrize"));
  EXPECT_EQ(Gain(), Money::Coins(PrizeOfSegment(6).amount));
  EXPECT_EQ(keys::Spinthewheel100times.Get(), 1);
}

TEST_F(PrizeWheelJourney, AVideoBuysASpin) {
  SpinTo(2);
  Press("CollectPrize");
  Watch("SpinByVideo");
  WaitForControl("CollectPrize");
  // Both spins count towards the quest, the granted one and the one bought by video.
  EXPECT_EQ(keys::QuestUsed(5).Get(), 2);
  EXPECT_EQ(keys::FreeSpinValueTotal.Get(), 0);
}

}  // namespace
}  // namespace carrom
