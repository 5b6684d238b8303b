/*
 * Maps a segment to its prize and keeps the uncollected segment in a stored key.
 */
#include "progression/wheel/wheel_prizes.h"

#include "engine/app.h"

namespace carrom {

WheelPrize PrizeOfSegment(int segment) {
  using enum PrizeKind;
  constexpr std::array<PrizeKind, kWheelSegments> kKinds{kDiamonds, kFreeSpin, kCoins, kExperience,
                                                         kCoins,    kCoins,    kCoins, kDiamonds};
  return {kKinds[segment], engine::Shared<RewardTables>().prize[segment]};
}

std::optional<int> OwedSegment() {
  const int stored = keys::OwedSpinSegment.Get(kWheelSegments + 1);
  // The key holds the segment plus one, leaving 0 for none: segment 0 is stored as 1 and read back
  // as 0.
  return stored > 0 ? std::optional(stored - 1) : std::nullopt;
}

void SetOwedSegment(std::optional<int> segment) { keys::OwedSpinSegment.Set(segment ? *segment + 1 : 0); }

}  // namespace carrom
