// The player's profile, as it opens from the heads-up display.
#pragma once

#include "shell/prelude.h"

namespace carrom {

void BuildOwnProfile(Node& canvas, Button& avatar);

}  // namespace carrom
