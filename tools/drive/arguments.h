// Reading what is typed at `carrom-drive`. Whatever is malformed throws a `DriveError`.
#pragma once

#include <span>
#include <string_view>

#include "drive/driver.h"

namespace carrom {

/// Takes the first word off `text`, with the spaces around it.
std::string_view TakeWord(std::string_view& text);

/// The whole of `text` as a number from `least` to `most`.
double ParseNumber(std::string_view text, double least, double most);

/// From the command line, without the program's name.
DriverOptions ParseOptions(std::span<char* const> arguments);

}  // namespace carrom
