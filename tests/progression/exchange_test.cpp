/*
 * Checks how many diamonds make up a shortage of coins, over a table of costs and holdings.
 */
#include "progression/shop/exchange.h"

#include <gmock/gmock.h>

namespace carrom {
namespace {

TEST(Exchange, TakesTheFewestDiamondsThatCoverTheCost) {
  struct Case {
    double cost;
    double coins;
    int diamonds;
    std::optional<int> taken;
  };
  // A diamond covers 1000 coins: 10,000 - 4200 leaves 5800, so 6 are taken. The result is empty
  // both when 5 are too few and when nothing is lacking.
  for (const Case& c : {Case{10'000, 4200, 10, 6}, Case{10'000, 4200, 5, {}}, Case{5000, 2000, 3, 3},
                        Case{500, 499, 1, 1}, Case{500, 500, 9, {}}, Case{20'000'001, 0, 30'000, 20'001}}) {
    EXPECT_EQ(DiamondsToCover(c.cost, c.coins, c.diamonds), c.taken) << c.cost << " with " << c.coins;
  }
}

}  // namespace
}  // namespace carrom
