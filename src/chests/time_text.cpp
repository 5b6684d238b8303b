/*
 * Formats seconds as padded hours and minutes, with seconds in the longer form.
 */
#include "chests/time_text.h"

#include <fmt/core.h>

namespace carrom {
namespace {

std::string HoursAndMinutes(int seconds) {
  // Hours do not wrap at a day: 90,061 seconds give "25h 01m".
  return fmt::format("{:02}h {:02}m", seconds / 3600, seconds / 60 % 60);
}

}  // namespace

std::string GetStringTime(int seconds) {
  return fmt::format("{} {:02}s", HoursAndMinutes(seconds), seconds % 60);
}

std::string GetShortStringTime(int seconds) { return fmt::format(" {} ", HoursAndMinutes(seconds)); }

}  // namespace carrom
