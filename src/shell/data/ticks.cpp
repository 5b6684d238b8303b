/*
 * Turns the device's clock into stored ticks, clamping the current moment to the stored range;
 * local time is UTC plus the offset in force at that moment.
 */
#include "shell/data/ticks.h"

#include <algorithm>

#include "engine/app.h"
#include "engine/core/device_clock.h"

namespace carrom {
namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, kTicksPerSecond>>;

constexpr std::chrono::sys_days kFirstDay{std::chrono::year{1} / 1 / 1};

}  // namespace

std::int64_t HeldTicks(std::int64_t ticks) { return std::clamp<std::int64_t>(ticks, 0, kLastTick); }

std::int64_t UtcTicksNow() {
  // Counted in microseconds first, which reach far beyond the stored form without overflowing.
  const auto since_first_day =
      std::chrono::floor<std::chrono::microseconds>(engine::Clock().Now() - kFirstDay);
  constexpr auto kLastMoment = std::chrono::duration_cast<std::chrono::microseconds>(Ticks(kLastTick));
  return Ticks(std::clamp(since_first_day, decltype(since_first_day)::zero(), kLastMoment)).count();
}

std::int64_t ToLocalTicks(std::int64_t utc_ticks) {
  const auto moment = kFirstDay + std::chrono::floor<std::chrono::microseconds>(Ticks(utc_ticks));
  // The offset can carry a moment near either end out of the stored range, so `LocalTicksNow`
  // clamps the sum again with `HeldTicks`.
  return utc_ticks + Ticks(engine::Clock().UtcOffset(moment)).count();
}

}  // namespace carrom
