// The commands of `carrom-drive`; README.md in this folder lists them.
#pragma once

#include <string>
#include <string_view>

#include "drive/driver.h"

namespace carrom {

/// Carries out one command, and returns its answer as one line of JSON without the line's end.
std::string Answer(Driver& driver, std::string_view line);

}  // namespace carrom
