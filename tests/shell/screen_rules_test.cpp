/*
 * Checks rules behind the screens without starting the game: which puck set an opponent may get,
 * and when the daily reward is due. The draws are repeated with a seeded source and compared as
 * sets of outcomes.
 */
#include <set>

#include <gmock/gmock.h>

#include "shell/data/keys.h"
#include "shell/data/ticks.h"
#include "shell/screens/daily_clock.h"
#include "shell/screens/opponent_draw.h"

namespace carrom {
namespace {

using engine::RandomSource;

template <class Draw>
std::set<int> AllOutcomes(Draw draw) {
  // The fixed seed makes each run alike, and 2000 draws are plenty for a handful of outcomes to
  // turn up.
  RandomSource random(1);
  std::set<int> outcomes;
  for (int i = 0; i < 2000; ++i) outcomes.insert(draw(random));
  return outcomes;
}

TEST(OpponentDraw, TheComputersPuckSetIsNotThePlayersUnlessThereIsNoOther) {
  // Both ends lose their fraction and the upper one is left out: 2.9 to 5.9 gives 2, 3 and 4.
  const struct {
    MinMax range;
    int players;
    std::set<int> outcomes;
  } cases[] = {{{2.9f, 5.9f}, 0, {2, 3, 4}}, {{2, 5}, 2, {3, 4}}, {{2, 5}, 3, {2, 4}},   {{2, 5}, 4, {2, 3}},
               {{2, 5}, 5, {2, 3, 4}},       {{3, 4}, 3, {3}},    {{3.1f, 3.9f}, 3, {3}}};
  for (const auto& c : cases) {
    EXPECT_EQ(
        AllOutcomes([&](RandomSource& random) { return GiveMeANumberOfMarble1(c.range, c.players, random); }),
        c.outcomes);
  }
}

TEST(OpponentDraw, TheSecondPersonsPuckSetIsAnotherOfTheFirstFew) {
  const auto outcomes = [](int unlocked, int players) {
    return AllOutcomes(
        [=](RandomSource& random) { return GiveMeANumberOfMarble(unlocked, players, random); });
  };
  EXPECT_EQ(outcomes(0, 0), std::set{1});
  // The player's own 2 is stepped over, giving 0, 1 and 3; a 9 lies outside and changes nothing.
  EXPECT_EQ(outcomes(3, 2), (std::set{0, 1, 3}));
  EXPECT_EQ(outcomes(3, 9), (std::set{0, 1, 2}));
  EXPECT_EQ(*outcomes(keys::kMostTally, 0).rbegin(), kPuckSetCount - 1);
}

TEST(DailyClock, CountsCalendarDaysAndRestartsTheLadderAfterAGap) {
  // One minute before midnight, so 59 seconds later is the same day and 60 the next.
  constexpr std::int64_t kLateEvening = 739'000 * kTicksPerDay - 60 * kTicksPerSecond;
  PlayerData claimed;
  EXPECT_FALSE(DailyRewardAvailable(claimed, kLateEvening)) << "the first visit only starts the clock";
  claimed.DailyRewardCycleCount = 3;

  const struct {
    std::int64_t later;
    bool available;
    int day;
  } cases[] = {{59 * kTicksPerSecond, false, 3},
               {60 * kTicksPerSecond, true, 3},
               {kTicksPerDay, true, 3},
               {3 * kTicksPerDay, true, 0},
               {-kTicksPerDay, true, 0}};
  for (const auto& c : cases) {
    // A fresh copy, because the call itself resets the ladder.
    PlayerData player = claimed;
    EXPECT_EQ(DailyRewardAvailable(player, kLateEvening + c.later), c.available) << c.later;
    EXPECT_EQ(player.DailyRewardCycleCount, c.day) << c.later;
  }
}

}  // namespace
}  // namespace carrom
