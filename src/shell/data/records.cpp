/*
 * Derives figures from the player's record and moves its counts and experience within fixed
 * bounds, so that repeated additions cannot overflow.
 */
#include "shell/data/records.h"

#include <algorithm>
#include <limits>

namespace carrom {

int Statistics::TotalGameLost() const { return std::max(TotalGamePlayed - TotalGameWon, 0); }

int Statistics::WinRate() const {
  if (TotalGamePlayed == 0) return 0;
  // Wins are capped at the games played, so the share never exceeds 1; 2 wins of 3 give 66.
  const float share =
      static_cast<float>(std::min(TotalGameWon, TotalGamePlayed)) / static_cast<float>(TotalGamePlayed);
  return static_cast<int>(share * 100);
}

int WholeCoins(double coins) {
  return static_cast<int>(std::clamp<double>(coins, 0, std::numeric_limits<int>::max()));
}

void CountOneMore(int& count) { count = count < kMostCount ? count + 1 : kMostCount; }

void GainLevels(PlayerData& player, float levels) {
  player.XP = std::clamp(player.XP + levels, 0.f, kMostExperience);
}

}  // namespace carrom
