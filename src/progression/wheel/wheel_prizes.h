// What lies on the wheel's eight segments.
#pragma once

#include "progression/reward_tables.h"

namespace carrom {

enum class PrizeKind { kCoins, kDiamonds, kFreeSpin, kExperience };

struct WheelPrize {
  PrizeKind kind;
  int amount;  ///< Coins or diamonds; it means nothing for the other kinds.
};

/// Segments count clockwise from the top of the wheel's picture, this many degrees apart.
inline constexpr float kAnglePerItem = 360 / kWheelSegments;
/// What the experience segment is worth, in levels.
inline constexpr float kWheelExperience = 0.1f;

WheelPrize PrizeOfSegment(int segment);

}  // namespace carrom
