#include "shell/data/ticks.h"

#include "engine/app.h"
#include "engine/core/device_clock.h"

namespace carrom {
namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, kTicksPerSecond>>;

constexpr std::chrono::sys_days kFirstDay{std::chrono::year{1} / 1 / 1};

}  // namespace

std::int64_t UtcTicksNow() { return Ticks(engine::Clock().Now() - kFirstDay).count(); }

std::int64_t ToLocalTicks(std::int64_t utc_ticks) {
  const auto moment = kFirstDay + std::chrono::floor<std::chrono::microseconds>(Ticks(utc_ticks));
  return utc_ticks + Ticks(engine::Clock().UtcOffset(moment)).count();
}

}  // namespace carrom
