// What everything on the home screen pays: assets/data/Rewards.json.
#pragma once

#include <array>

#include "shell/data/keys.h"
#include "shell/data/records.h"

namespace carrom {

inline constexpr int kWheelSegments = 8;
inline constexpr int kLadderSteps = 5;

/// Reached through `Shared<RewardTables>()`.
struct RewardTables {
  RewardTables();

  // The coins and the diamonds of each achievement, and of each quest.
  std::array<int, kAchievementCount> AchivementValue;
  std::array<int, kAchievementCount> DiamondAchivementValue;
  std::array<int, kQuestCount> QuestsValue;
  std::array<int, kQuestCount> QuestsDiamondValue;

  std::array<int, kDailyRewardDays> daily_coins;
  /// Coins or diamonds, by segment; the free spin's and the experience's entries are not read.
  std::array<int, kWheelSegments> prize;
  std::array<int, kLadderSteps> FreeRewardCoinValue;
};

}  // namespace carrom
