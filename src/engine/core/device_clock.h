// The date and the time of day.
#pragma once

#include <chrono>

namespace engine {

/// The device's clock, which the player can set to anything at any moment.
class DeviceClock {
 public:
  using TimePoint = std::chrono::sys_time<std::chrono::microseconds>;

  virtual ~DeviceClock() = default;
  virtual TimePoint Now() const = 0;
  /// How far local time is ahead of UTC at `moment`.
  virtual std::chrono::seconds UtcOffset(TimePoint moment) const = 0;
};

/// The machine's own clock and time zone.
class SystemClock final : public DeviceClock {
 public:
  TimePoint Now() const override;
  std::chrono::seconds UtcOffset(TimePoint moment) const override;
};

/// A clock that moves only when told to.
class VirtualClock final : public DeviceClock {
 public:
  /// In a zone that is always `utc_offset` ahead of UTC.
  explicit VirtualClock(TimePoint start, std::chrono::seconds utc_offset = {})
      : now_(start), utc_offset_(utc_offset) {}
  /// In the machine's own time zone, with its summer time: the one that `TZ` names.
  static VirtualClock InLocalZone(TimePoint start);

  /// Moves the clock, backwards for negative `seconds`.
  void Advance(double seconds);
  TimePoint Now() const override { return now_; }
  std::chrono::seconds UtcOffset(TimePoint moment) const override;

 private:
  TimePoint now_;
  std::chrono::seconds utc_offset_;
  bool local_zone_ = false;
};

}  // namespace engine
