// What lies on the wheel's eight segments.
#pragma once

#include <optional>

#include "progression/reward_tables.h"

namespace carrom {

enum class PrizeKind { kCoins, kDiamonds, kFreeSpin, kExperience };

struct WheelPrize {
  PrizeKind kind;
  int amount;  ///< Coins or diamonds; it means nothing for the other kinds.
};

/// Segments count clockwise from the top of the wheel's picture, this many degrees apart.
inline constexpr float anglePerItem = 360.f / kWheelSegments;
/// What the experience segment is worth, in levels.
inline constexpr float kWheelExperience = 0.1f;

WheelPrize PrizeOfSegment(int segment);

/// The segment that has been won and not yet collected. It is stored, so that quitting loses no prize.
std::optional<int> OwedSegment();
void SetOwedSegment(std::optional<int> segment);

}  // namespace carrom
