// A device whose clock is set wrong, put right, or carried through summer time and across time zones.
#include <filesystem>
#include <functional>

#include "chests/chest_data.h"
#include "chests/chest_slots.h"
#include "chests/time_text.h"
#include "minigame/lucky_shot/mini_games_script.h"
#include "progression/free_coins/free_coin_waits.h"
#include "progression/reward_tables.h"
#include "progression/shop/free_diamond.h"
#include "shell/data/ticks.h"
#include "support/rewards_test.h"
#include "support/time_zone.h"

namespace carrom {
namespace {

using namespace std::chrono;

constexpr double kMinute = 60;
constexpr double kHour = 60 * kMinute;
constexpr double kDay = 24 * kHour;

/// The game's clock in the process's time zone, from the moment `now` (in UTC).
DriverOptions InZone(sys_seconds now) { return {.now = now, .local_zone = true}; }

/// The game in London, whose summer time ends at 01:00 UTC on the last Sunday of October and begins at the
/// same hour on the last Sunday of March.
class ClockJourney : public RewardsTest {
 protected:
  static constexpr sys_days kMidsummer{year{2026} / July / 1};
  static constexpr sys_seconds kBeforeSummerEnds = sys_days{year{2026} / October / 25} + 30min;
  static constexpr sys_seconds kBeforeSummerBegins = sys_days{year{2026} / March / 29} + 30min;

  ClockJourney() : ClockJourney(kMidsummer + 12h) {}
  explicit ClockJourney(sys_seconds now) : RewardsTest(InZone(now)) {}

  /// Sets the device's clock to `moment`, in UTC.
  void SetClock(sys_seconds moment) { MoveClock(duration<double>(moment - engine::Clock().Now()).count()); }

 private:
  // Made before the game, which reads the zone as it starts.
  TimeZone london_{"Europe/London"};
};

/// One of the game's waits that runs from a stored moment.
struct TimedWait {
  const char* name;
  int length;  ///< Seconds.
  std::function<void()> start;
  std::function<int()> left;
  /// What opening it now costs, in diamonds, and what that costs before the wait begins; none for a wait that
  /// cannot be bought off.
  std::function<int()> price = nullptr;
  int whole_price = 0;
};

TimedWait Chest(int slot, ChestType kind) {
  return {NameOf(kind).data(),
          GetTime(kind),
          [=] {
            chest_slots::Clear(slot);
            chest_slots::Store(kind, 4, "Amuse Park");
            chest_slots::StartUnlocking(slot);
          },
          [=] { return chest_slots::SecondsLeft(slot); },
          [=] { return chest_slots::OpenNowPrice(slot); },
          chest_slots::GetTimeDiamondValue(kind)};
}

TimedWait FromCooldown(const char* name, const Cooldown& wait) {
  return {name, wait.seconds, [&wait] { wait.Start(); }, [&wait] { return wait.SecondsLeft(); }};
}

std::vector<TimedWait> EveryTimedWait() {
  return {Chest(0, ChestType::Gold),
          Chest(1, ChestType::Diamond),
          FromCooldown("the free coins' gift", kGiftWait),
          FromCooldown("the free coins' ladder", kLadderWait),
          {"the free diamond's rest", free_diamond::kRestSeconds,
           [] {
             std::optional<OwedReward> diamond;
             while (!diamond) diamond = free_diamond::CountVideo();
             diamond->Pay();
           },
           free_diamond::SecondsOfRest}};
}

TEST_F(ClockJourney, NoWaitOutlastsItsLengthAndEachEndsWhenItsLengthHasPassedInUtc) {
  constexpr double kWaitedBefore = 10;
  const struct {
    const char* move;
    sys_seconds start;
    double seconds;
    const char* zone_after = nullptr;
  } moves[] = {{"back a minute", kMidsummer + 12h, -kMinute},
               {"back a day", kMidsummer + 12h, -kDay},
               {"back a year", kMidsummer + 12h, -365 * kDay},
               {"forward an hour", kMidsummer + 12h, kHour},
               {"forward a day", kMidsummer + 12h, kDay},
               {"an hour across the end of summer time", kBeforeSummerEnds, kHour},
               {"an hour across the start of summer time", kBeforeSummerBegins, kHour},
               {"an hour, flying to Tokyo", kMidsummer + 12h, kHour, "Asia/Tokyo"}};
  const std::vector<TimedWait> waits = EveryTimedWait();
  for (const auto& [move, start, seconds, zone_after] : moves) {
    SCOPED_TRACE(move);
    TimeZone::Use("Europe/London");
    SetClock(start);
    for (const TimedWait& wait : waits) wait.start();
    MoveClock(kWaitedBefore);
    Frame();
    if (zone_after) TimeZone::Use(zone_after);
    MoveClock(seconds);
    Frame();

    // A clock put back before the start begins the wait again; one put forward shortens it.
    std::vector<std::pair<int, const TimedWait*>> ends;
    for (const TimedWait& wait : waits) {
      SCOPED_TRACE(wait.name);
      const double waited = kWaitedBefore + seconds;
      const int left = wait.left();
      EXPECT_EQ(left, waited < 0 ? wait.length : std::max(0, wait.length - static_cast<int>(waited)));
      if (wait.price) {
        EXPECT_LE(wait.price(), wait.whole_price);
      }
      ends.emplace_back(left, &wait);
    }
    if (const int left = chest_slots::SecondsLeft(0); left > 0) {
      EXPECT_TRUE(Sees(GetShortStringTime(left))) << "the slot's countdown";
    }

    std::ranges::sort(ends);
    int passed = 0;
    for (const auto& [left, wait] : ends) {
      SCOPED_TRACE(wait->name);
      if (left == 0) continue;
      MoveClock(left - 1 - passed);
      EXPECT_EQ(wait->left(), 1);
      MoveClock(1);
      EXPECT_EQ(wait->left(), 0);
      passed = left;
    }
  }
}

TEST_F(ClockJourney, ADailyRewardClaimedAfterMidnightIsTheDayBeforesAndTheNewDayBringsItsOwn) {
  // Midnight in London in summer is 23:00 UTC.
  ComeBackAfter(kDay + 11 * kHour - 10 - 0.5);
  ASSERT_TRUE(Sees("Daily Reward"));
  keys::MiniGamesWatchVideoBtnfalse.Set();
  Wait(20 - 0.5);
  Press("ClaimDaily");
  EXPECT_EQ(Gain(), Money::Coins(Shared<RewardTables>().daily_coins[0]));

  ComeBackAfter(kMinute);
  ASSERT_TRUE(Sees("Daily Reward")) << "the new day has a reward of its own";
  EXPECT_FALSE(keys::MiniGamesWatchVideoBtnfalse.IsSet()) << "and a free Lucky Shot";
  Press("ClaimDaily");
  EXPECT_EQ(Gain(), Money::Coins(Shared<RewardTables>().daily_coins[1])) << "the ladder goes on";
  ComeBackAfter(kMinute);
  EXPECT_FALSE(Sees("Daily Reward"));
}

class ClockAtTheEndOfTime : public ClockJourney {
 protected:
  ClockAtTheEndOfTime() : ClockJourney(sys_days{year{9999} / December / 30} + 12h) {}
};

TEST_F(ClockAtTheEndOfTime, MomentsBeyondTheYear9999AreWrittenAsItsLastAndReadBackWhole) {
  TimeZone::Use("Asia/Tokyo");
  // 23:59:50 UTC on 31 December, which in Tokyo is already the next year.
  ComeBackAfter(kDay + 12 * kHour - 10 - 0.5);
  Press("ClaimDaily");
  if (WaitAtMost(1, [&] { return CanTap("AdClose"); })) Press("AdClose");
  MoveClock(kMinute);
  Press("FreeCoins");
  Press("ClaimFreeCoins");
  Stop();
  MoveClock(kDay);
  Restart();
  Wait(1);

  for (const auto& file : std::filesystem::directory_iterator(options().data))
    EXPECT_THAT(file.path().filename().string(), testing::Not(testing::HasSubstr(".damaged")));
  EXPECT_EQ(Record().DailyRewardLastTime, kLastTick);
  EXPECT_EQ(Record().DailyRewardCycleCount, 1);
  EXPECT_FALSE(keys::CurrentTimeforFreeCoins.IsEmpty());
  EXPECT_EQ(kGiftWait.SecondsLeft(), kGiftWait.seconds) << "the clock can go no further";
}

}  // namespace
}  // namespace carrom
