// Diamonds for the coins that a purchase lacks.
#pragma once

#include <optional>

namespace carrom {

inline constexpr int kCoinsPerDiamond = 1000;

/// The fewest diamonds that make `coins` up to `cost`; nothing when none are needed, or more than `diamonds`.
std::optional<int> DiamondsToCover(double cost, double coins, int diamonds);

}  // namespace carrom
