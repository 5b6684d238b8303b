/*
 * Sends coins, diamonds and a power flying to their counters and checks when the wallet is
 * credited. Gain reports what has come in since it was last asked, so each check covers only the
 * time after the one before.
 */
#include "progression/flight/effect_controllers.h"
#include "shell/scene_names.h"
#include "support/rewards_test.h"

namespace carrom {
namespace {

class RewardFlightTest : public RewardsTest {
 protected:
  static EffectController& Flight() { return *EffectController::Instance; }
  static void FlyCoins(int coins) { Flight().FlyCoins({540, 1000}, coins, *Flight().target); }
  static void FlyDiamonds(int diamonds) {
    Flight().FlyDiamonds({540, 1000}, diamonds, *Flight().Diamondtarget);
  }
};

TEST_F(RewardFlightTest, EachRewardIsCreditedAsItsOwnIconLands) {
  int bursts = 0;
  Flight().BurstEnded.Subscribe(Flight(), [&bursts] { ++bursts; });
  FlyCoins(500);
  Wait(0.5);
  FlyDiamonds(7);
  Flight().FlyPower({540, 1000}, *Flight().target);

  // The coins left 0.5 seconds before the diamonds, so these two waits place their landing between
  // 1.23 and 1.3 seconds into the flight, while the diamonds are still on their way.
  Wait(0.73);
  EXPECT_EQ(Gain(), Money{});
  Wait(0.07);
  EXPECT_EQ(Gain(), Money::Coins(500));
  EXPECT_TRUE(Sees("5,500"));
  EXPECT_EQ(bursts, 0);
  Wait(0.5);
  EXPECT_EQ(Gain(), Money::Diamonds(7));

  Settle();
  EXPECT_EQ(Gain(), Money{});
  EXPECT_EQ(bursts, 2);
  EXPECT_TRUE(Flight().node().children().empty());
}

TEST_F(RewardFlightTest, AFlightCutShortCreditsOnce) {
  const std::function<void()> interruptions[]{[] { Scene().Load(scene::kHome); }, [this] { Restart(); }};
  for (const auto& interrupt : interruptions) {
    FlyCoins(500);
    FlyDiamonds(7);
    // Short of either landing, so both rewards are in the air when the interruption comes.
    Wait(0.3);
    interrupt();
    Frame();
    EXPECT_EQ(Gain(), (Money{500, 7}));
    Settle();
    Restart();
    EXPECT_EQ(Gain(), Money{});
  }
}

}  // namespace
}  // namespace carrom
