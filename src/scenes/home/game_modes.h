// The ways from the home screen into a match, and its tabs.
#pragma once

#include "scenes/home/home_layout.h"

namespace carrom {

void BuildGameModes(const HomeLayout& home);

}  // namespace carrom
