// The free coins' countdowns as the player reads them.
#pragma once

#include <string>

namespace carrom {

/// " 02 : 59 : 59" for `seconds` left; the hours are all of them, however many.
std::string ClockText(int seconds);

}  // namespace carrom
