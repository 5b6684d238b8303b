// The achievement banner, for the home scene and the match scenes.
#pragma once

#include "shell/prelude.h"

namespace carrom {

/// Adds the banner and its `PlayModeAchivment`. It drops in over the top of the screen and takes no touches.
void BuildBanner(Node& canvas);

}  // namespace carrom
