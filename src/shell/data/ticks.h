// The stored form of dates: ticks of 100 nanoseconds since 1 January of the year 1.
#pragma once

#include <cstdint>

namespace carrom {

inline constexpr std::int64_t kTicksPerSecond = 10'000'000;
inline constexpr std::int64_t kTicksPerDay = kTicksPerSecond * 60 * 60 * 24;
/// The end of the year 9999; anything later is not a date.
inline constexpr std::int64_t kLastTick = 3'652'059 * kTicksPerDay - 1;

/// A moment held within the years 1 to 9999, which is all that the stored form holds.
std::int64_t HeldTicks(std::int64_t ticks);
/// The device's clock, in UTC, held within the stored form.
std::int64_t UtcTicksNow();
/// The same moment in local time.
std::int64_t ToLocalTicks(std::int64_t utc_ticks);
/// The device's clock, in local time, held within the stored form. Divided by `kTicksPerDay` it numbers the
/// calendar days.
inline std::int64_t LocalTicksNow() { return HeldTicks(ToLocalTicks(UtcTicksNow())); }

}  // namespace carrom
