// The advertising strip along the bottom of the screen.
#include "engine/graphics/placement.h"
#include "shell/ui/theme.h"
#include "support/game_test.h"
#include "support/winning.h"

namespace carrom {
namespace {

class BannerJourney : public GameTest {
 protected:
  static bool IsBannerShown() {
    const Node* banner = Scene().Find("AdBanner");
    return banner != nullptr && banner->IsActive();
  }

  /// Also checks that no button in reach lies under it, even in part.
  bool HasBanner() {
    // With no banner shown there is nothing to cover, so the buttons are not looked at.
    if (!IsBannerShown()) return false;
    const float scale = ScreenSize().x / CanvasSize().x;
    // The rectangle is centred on the bottom edge, so only its upper half is on screen. A banner
    // 80 pixels high gives a height of 158 and reaches 79 pixels up: one short, so that a button
    // which just touches the banner passes.
    const Rect strip = Rect::Around({ScreenSize().x / 2, ScreenSize().y},
                                    {ScreenSize().x, 2 * theme::kBannerHeight * scale - 2});
    for (const auto& [button, placement] : BackToFront<Button>(Scene())) {
      const std::string& name = button->node().name;
      // CanTap() leaves out buttons that are out of reach, such as those behind a popup. An
      // overlap fails the test here but does not change the result.
      EXPECT_FALSE(placement.VisibleBounds().Overlaps(strip) && CanTap(name)) << name;
    }
    return true;
  }
};

TEST_F(BannerJourney, ItStaysThroughoutTheHomeScreenAndCoversNoButton) {
  for (const Vec2 screen : {Vec2{540, 960}, Vec2{1080, 2400}}) {
    options().screen = screen;
    for (const char* opener : {"ShopTab", "EquipmentTab", "AchievementsTab", "DiscPool", "PassAndPlay",
                               "Profile", "Settings", "PrizeWheel", "FreeCoins", "LuckyShot"}) {
      // Gives each opener a fresh home screen, with nothing left open by the one before, at the
      // size set above.
      Restart();
      Press(opener);
      Wait(0.5);
      EXPECT_TRUE(HasBanner()) << opener;
    }
  }
}

TEST_F(BannerJourney, ItIsAwayForTheSearchAndTheTutorialAndBackForTheMatchAndAtHome) {
  for (const char* button : {"DiscPool", "Play"}) Press(button);
  EXPECT_FALSE(HasBanner());
  WinMatch(*this);
  EXPECT_TRUE(HasBanner());
  Press("AdClose");
  Wait(2);
  EXPECT_TRUE(HasBanner());
  for (const char* button : {"ResultHome", "AdClose"}) Press(button);
  EXPECT_TRUE(HasBanner());

  for (const char* button : {"Settings", "Help"}) Press(button);
  EXPECT_FALSE(HasBanner());
}

TEST_F(BannerJourney, OneThatWasMissedOfflineComesWithTheTables) {
  SetNetwork(false);
  Restart();
  Wait(1);
  EXPECT_FALSE(HasBanner());
  SetNetwork(true);
  // The network alone is not enough to go by: the banner is looked for once the tables open,
  // without a restart.
  Press("DiscPool");
  EXPECT_TRUE(HasBanner());
}

}  // namespace
}  // namespace carrom
