// When a new day brings its reward.
#pragma once

#include <cstdint>

#include "shell/data/records.h"

namespace carrom {

/// Whether `now` (in local ticks) is on another calendar day than the last claim. The very first visit starts
/// the clock and brings nothing; a missed day, or a clock that went back, restarts the ladder.
bool DailyRewardAvailable(PlayerData& player, std::int64_t now);

}  // namespace carrom
