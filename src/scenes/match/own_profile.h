// The player's profile, as it opens from the heads-up display.
#pragma once

#include "scenes/match/hud.h"

namespace carrom {

void BuildOwnProfile(const Hud& hud);

}  // namespace carrom
