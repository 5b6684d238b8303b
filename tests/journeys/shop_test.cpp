/*
 * Earns and spends diamonds through the shop's controls and checks that each payment happens once,
 * also across restarts. OpenFreeDiamond must come before WatchVideo, which presses a button on the
 * card that it opens.
 */
#include "progression/shop/free_diamond.h"
#include "shell/data/keys.h"
#include "shell/data/records.h"
#include "support/game_test.h"

namespace carrom {
namespace {

class ShopJourney : public GameTest {
 protected:
  /// Returns in the frame in which the video is counted.
  void WatchVideo() {
    const int before = free_diamond::VideosWatched();
    Press("FreeDiamondWatch");
    // Compares with != so that a counter that starts over also ends the wait.
    WaitUntil([before] { return free_diamond::VideosWatched() != before; });
  }
  void OpenFreeDiamond() {
    Press("ShopTab");
    Press("FreeDiamond");
  }
};

TEST_F(ShopJourney, ThreeVideosOverARestartGiveADiamondAndThenARest) {
  OpenFreeDiamond();
  WatchVideo();
  WatchVideo();
  Restart();
  OpenFreeDiamond();
  WatchVideo();
  // The third video is counted before its diamond is paid, so in this frame the balance is still
  // the old one.
  EXPECT_EQ(wallet::Diamonds(), kFirstDiamonds);
  WaitUntil([] { return wallet::Diamonds() == kFirstDiamonds + 1; });
  EXPECT_FALSE(CanTap("FreeDiamondWatch"));

  Press("FreeDiamondRest");
  EXPECT_TRUE(Sees("Free Diamonds will be unlocked shortly"));
  Restart();
  Press("Diamonds");
  MoveClock(free_diamond::SecondsOfRest() - 5);
  Frame();
  // Five seconds are left after the clock is moved; the frame that follows may already have turned
  // the display to four.
  EXPECT_TRUE(Sees(" 00m 05s ") || Sees(" 00m 04s "));
  EXPECT_FALSE(CanTap("FreeDiamond"));
  Wait(5);
  EXPECT_TRUE(CanTap("FreeDiamond"));
  EXPECT_EQ(wallet::Diamonds(), kFirstDiamonds + 1);
}

TEST_F(ShopJourney, QuittingWhileTheBarFillsPaysTheDiamondOnce) {
  // Two of the three videos count as seen, so the next one completes the set.
  keys::FreeDiamondFillImage.Set(2);
  OpenFreeDiamond();
  WatchVideo();
  // The first restart must pay the diamond that was due, and the second must not pay it again.
  for (int start = 0; start < 2; ++start) {
    Restart();
    Wait(2);
    EXPECT_EQ(wallet::Diamonds(), kFirstDiamonds + 1);
    EXPECT_EQ(keys::freediamonds100times.Get(), 1);
    EXPECT_GT(free_diamond::SecondsOfRest(), 100);
  }
}

TEST_F(ShopJourney, AChestIsSoldOnlyToWhoCanPayAndOnce) {
  Press("ShopTab");
  Press("DiamondChest2");
  EXPECT_TRUE(Sees("Up to 40000") && Sees("Up to 180") && Sees("Legendary Pieces"));
  EXPECT_FALSE(CanTap("BuyChest"));

  wallet::Credit(Money::Diamonds(1200 - kFirstDiamonds));
  Frame();
  // The position is kept because the button may be gone after the first tap. The 1200 diamonds
  // would pay for two chests at 550, so a second purchase would show.
  const Vec2 button = Reach(Scene()).Tappable("BuyChest").at(0).position;
  for (int tap = 0; tap < 4; ++tap) TapAt(button);
  EXPECT_EQ(wallet::Diamonds(), 1200 - 550);
}

}  // namespace
}  // namespace carrom
