// Tests in a time zone with summer time.
#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace carrom {

/// Makes the process keep the time zone `name` (as in Europe/London) while it lives, then the one before.
class TimeZone {
 public:
  explicit TimeZone(const char* name) {
    if (const char* before = std::getenv("TZ")) before_ = before;
    Use(name);
  }
  ~TimeZone() { Use(before_ ? before_->c_str() : nullptr); }
  TimeZone(const TimeZone&) = delete;
  TimeZone& operator=(const TimeZone&) = delete;

  /// Moves to another zone, as a traveller's device does.
  static void Use(const char* name) {
    if (name != nullptr) {
      setenv("TZ", name, 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }

 private:
  std::optional<std::string> before_;
};

}  // namespace carrom
