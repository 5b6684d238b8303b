/*
 * Supplies the time and UTC offset, either from the system or from a virtual clock that moves only
 * when advanced.
 */
#include "engine/core/device_clock.h"

#include <ctime>

namespace engine {

using namespace std::chrono;

DeviceClock::TimePoint SystemClock::Now() const { return floor<microseconds>(system_clock::now()); }

seconds SystemClock::UtcOffset(TimePoint moment) const {
  const std::time_t since_epoch = floor<seconds>(moment).time_since_epoch().count();
  // The offset is the one in force at `moment`, daylight saving included; a failed conversion
  // counts as UTC.
  std::tm local{};
  return localtime_r(&since_epoch, &local) != nullptr ? seconds(local.tm_gmtoff) : seconds(0);
}

VirtualClock VirtualClock::InLocalZone(TimePoint start) {
  VirtualClock clock(start);
  clock.local_zone_ = true;
  return clock;
}

seconds VirtualClock::UtcOffset(TimePoint moment) const {
  return local_zone_ ? SystemClock().UtcOffset(moment) : utc_offset_;
}

// Rounds each advance to the nearest microsecond: a sixtieth of a second adds 16,667.
void VirtualClock::Advance(double seconds) { now_ += round<microseconds>(duration<double>(seconds)); }

}  // namespace engine
