/*
 * Rounds the missing coins up to whole diamonds: a cost of 2500 with 300 coins takes 3.
 */
#include "progression/shop/exchange.h"

#include <cmath>

namespace carrom {

std::optional<int> DiamondsToCover(double cost, double coins, int diamonds) {
  const double needed = std::ceil((cost - coins) / kCoinsPerDiamond);
  if (needed < 1 || needed > diamonds) return std::nullopt;
  return static_cast<int>(needed);
}

}  // namespace carrom
