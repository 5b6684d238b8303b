// What the 24 achievements and the 8 daily quests ask for, and how far the player has come with each.
#pragma once

#include <string>
#include <string_view>

#include "shell/data/keys.h"

namespace carrom {

enum class GoalKind { kAchievement, kQuest };

/// The quest that asks for all the others.
inline constexpr int kAllQuestsQuest = 6;

constexpr int GoalCount(GoalKind kind) { return kind == GoalKind::kQuest ? kQuestCount : kAchievementCount; }

struct GoalReward {
  int coins = 0;
  int diamonds = 0;
};

/// One achievement or quest. It is running, then reached, then claimed.
struct Goal {
  GoalKind kind;
  int number;

  std::string_view Title() const;
  /// The path of its picture.
  std::string Emblem() const;
  GoalReward Reward() const;

  /// Its counter has come to the target.
  bool IsMet() const;
  /// From 0 to 1.
  float Progress() const;
  /// Such as "WON 2 OF 5".
  std::string ProgressText() const;

  FlagKey reached() const;
  FlagKey claimed() const;
  /// Its banner has been shown, on whatever day.
  FlagKey announced() const;
  bool IsClaimable() const { return reached().IsSet() && !claimed().IsSet(); }
};

/// How many goals of the kind have a reward waiting.
int ClaimableCount(GoalKind kind);

}  // namespace carrom
