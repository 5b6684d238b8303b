#include "progression/wheel/wheel_prizes.h"

#include "engine/app.h"

namespace carrom {

WheelPrize PrizeOfSegment(int segment) {
  using enum PrizeKind;
  constexpr std::array<PrizeKind, kWheelSegments> kKinds{kDiamonds, kFreeSpin, kCoins, kExperience,
                                                         kCoins,    kCoins,    kCoins, kDiamonds};
  return {kKinds[segment], engine::Shared<RewardTables>().prize[segment]};
}

}  // namespace carrom
