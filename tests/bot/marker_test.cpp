#include "bot/search/marker.h"

#include "support/bot_test.h"

namespace carrom {
namespace {

class MarkerTest : public BotTest {
 protected:
  /// Where a marker that is put at `x` comes to rest, with white men at `men` on the baseline.
  float Settle(float x, const std::vector<float>& men) {
    Position position;
    for (const float man : men) position.white.push_back({man, measure::kBaselineY});
    Arrange(position);
    Time().delta = 0;
    return marker.SettleAt(InWorld({x, measure::kBaselineY})).x;
  }

  Marker marker{{-measure::kBaselineEnd, measure::kBaselineEnd}, measure::kStrikerRadius};
};

TEST_F(MarkerTest, WalksOffThePiecesAndNeverOffTheBaselineEvenWhileTimeStandsStill) {
  EXPECT_NEAR(Settle(1, {1}), 0.66f, 0.02f);
  EXPECT_NEAR(Settle(-1, {-1}), -0.66f, 0.02f);
  // All is taken from there to the far end, so it turns back.
  EXPECT_NEAR(Settle(0.3f, {0.3f, -0.3f, -0.9f, -1.5f}), 0.64f, 0.02f);
  EXPECT_EQ(Settle(0.3f, {1.5f, 0.9f, 0.3f, -0.3f, -0.9f, -1.5f}), 0.3f);
}

}  // namespace
}  // namespace carrom
