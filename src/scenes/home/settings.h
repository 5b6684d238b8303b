// The settings' popup.
#pragma once

#include "scenes/home/home_layout.h"

namespace carrom {

void BuildSettings(const HomeLayout& home);

}  // namespace carrom
