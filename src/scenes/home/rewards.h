// Everything on the home screen that gives the player something.
#pragma once

#include "scenes/home/home_layout.h"

namespace carrom {

/// The reward flight, the banner and all of the below.
void BuildRewards(const HomeLayout& home);

void BuildAchievementsPage(const HomeLayout& home);
void BuildPrizeWheel(const HomeLayout& home);
void BuildFreeCoins(const HomeLayout& home);
void BuildLevelUp(const HomeLayout& home);
void BuildDailyReward(const HomeLayout& home);

}  // namespace carrom
