/*
 * Compares four countdown formats on the same times, from under a minute to over a year, spaces
 * included.
 */
#include <gmock/gmock.h>

#include "chests/time_text.h"
#include "progression/free_coins/clock_text.h"
#include "progression/shop/free_diamond.h"

namespace carrom {
namespace {

TEST(CountdownText, EveryFormatShowsTheWholeTimeLeft) {
  constexpr int kMinute = 60;
  constexpr int kHour = 60 * kMinute;
  constexpr int kDay = 24 * kHour;
  // Hours are not rolled into days, so 400 days read as 400 * 24 = 9600 hours, and two digits are
  // a minimum, not a width. The chest slot drops the seconds; the free diamond drops the hours at
  // 59 seconds.
  const struct {
    int seconds;
    const char* chest_popup;
    const char* chest_slot;
    const char* free_coins;
    const char* free_diamond;
  } cases[] = {
      {59, "00h 00m 59s", " 00h 00m ", " 00 : 00 : 59", " 00m 59s "},
      {3 * kHour, "03h 00m 00s", " 03h 00m ", " 03 : 00 : 00", " 03h 00m 00s "},
      {74 * kHour + 59 * kMinute + 55, "74h 59m 55s", " 74h 59m ", " 74 : 59 : 55", " 74h 59m 55s "},
      {400 * kDay, "9600h 00m 00s", " 9600h 00m ", " 9600 : 00 : 00", " 9600h 00m 00s "},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GetStringTime(c.seconds), c.chest_popup);
    EXPECT_EQ(GetShortStringTime(c.seconds), c.chest_slot);
    EXPECT_EQ(ClockText(c.seconds), c.free_coins);
    EXPECT_EQ(free_diamond::RestText(c.seconds), c.free_diamond);
  }
}

}  // namespace
}  // namespace carrom
