/*
 * Splits a count of seconds into zero-padded hours, minutes and seconds.
 */
#include "progression/free_coins/clock_text.h"

#include <fmt/format.h>

namespace carrom {

std::string ClockText(int seconds) {
  return fmt::format(" {:02} : {:02} : {:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace carrom
