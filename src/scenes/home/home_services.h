// Where the outside services meet the home screen.
#pragma once

#include "scenes/home/home_layout.h"

namespace carrom {

/// Binds the leaderboard button, and builds the offer that follows a Lucky Shot.
void BuildHomeServices(const HomeLayout& home);

}  // namespace carrom
