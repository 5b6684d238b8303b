// What everything on the home screen pays: assets/data/Rewards.json.
#pragma once

#include <array>

#include "shell/data/keys.h"
#include "shell/data/records.h"

namespace carrom {

inline constexpr int kWheelSegments = 8;
inline constexpr int kLadderSteps = 5;

struct GoalReward {
  int coins = 0;
  int diamonds = 0;
};

/// Reached through `Shared<RewardTables>()`.
struct RewardTables {
  RewardTables();

  std::array<GoalReward, kAchievementCount> achievements;
  std::array<GoalReward, kQuestCount> quests;
  std::array<int, kDailyRewardDays> daily_coins;
  /// Coins or diamonds, by segment; the free spin's and the experience's entries are not read.
  std::array<int, kWheelSegments> prize;
  std::array<int, kLadderSteps> FreeRewardCoinValue;
};

}  // namespace carrom
