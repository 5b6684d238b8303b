/*
 * Decides from calendar day numbers whether a reward is due, and restarts the ladder when the days
 * do not follow on.
 */
#include "shell/screens/daily_clock.h"

#include "shell/data/ticks.h"

namespace carrom {

bool DailyRewardAvailable(PlayerData& player, std::int64_t now) {
  if (player.DailyRewardLastTime != 0) {
    // Dividing before subtracting counts midnights, not hours: 23:59 to 00:01 is a gap of 1.
    const std::int64_t gap = now / kTicksPerDay - player.DailyRewardLastTime / kTicksPerDay;
    if (gap != 0 && gap != 1) player.DailyRewardCycleCount = 0;
    return gap != 0;
  }
  if (!player.FirsttimerewardNotOpen) return true;
  player.DailyRewardLastTime = now;
  player.FirsttimerewardNotOpen = false;
  return false;
}

}  // namespace carrom
