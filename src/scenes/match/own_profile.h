// The player's profile, as it opens from the heads-up display.
#pragma once

#include "shell/prelude.h"

namespace carrom {

void BuildOwnProfile(Node& parent, Button& avatar);

}  // namespace carrom
