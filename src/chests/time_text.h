// Waits as the player reads them.
#pragma once

#include <string>

namespace carrom {

/// "03h 00m 00s".
std::string GetStringTime(int seconds);
/// " 03h 00m ", for a slot.
std::string GetShortStringTime(int seconds);

}  // namespace carrom
