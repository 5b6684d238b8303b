#include "monkey/monkey.h"
#include "shell/data/keys.h"
#include "shell/data/wallet.h"
#include "shell/scene_names.h"
#include "support/game_test.h"

namespace carrom {
namespace {

using MonkeyTest = GameTest;

// Heading for the scene that it has seen least, the monkey must not stay at home trying a way in that opens
// nothing.
TEST_F(MonkeyTest, AWayInThatOpensNothingSendsItElsewhere) {
  // The day's free Lucky Shot is spent, and no diamonds are left for another.
  keys::MiniGamesWatchVideoBtnfalse.Set();
  ASSERT_TRUE(wallet::Spend(Money::Diamonds(wallet::Diamonds())));
  Restart();

  Monkey monkey(*this, 1);
  // Always heading for the least visited scene, as long as there is one to head for.
  const MonkeyReport report = monkey.Run({.actions = 400, .steering = 1});
  const auto& scenes = report.scenes;
  std::uint64_t all = 0;
  for (const auto& [scene, actions] : scenes) all += actions;
  EXPECT_LT(scenes.at(std::string(scene::kHome)), all / 2) << testing::PrintToString(scenes);
}

}  // namespace
}  // namespace carrom
