#include "scenes/home/rewards.h"

#include "progression/flight/effect_controllers.h"
#include "scenes/banner.h"

namespace carrom {

void BuildRewards(const HomeLayout& home) {
  BuildAchievementsPage(home);
  BuildPrizeWheel(home);
  // Of the popups that are open together, the later one here lies on top.
  BuildFreeCoins(home);
  BuildLevelUp(home);
  BuildDailyReward(home);

  home.screen->AddChild("RewardFlight", at::Fill())
      .Add<EffectController>(home.coins.view.icon, home.diamonds.view.icon);
  // Clear of the header, where the rewards land.
  BuildBanner(*home.screen, home.header->Size().y);
}

}  // namespace carrom
