// The achievement banner, for the home scene and the match scenes.
#pragma once

#include "shell/prelude.h"

namespace carrom {

/// Adds the banner and its `PlayModeAchivment`. It drops in to `gap` below the top, and takes no touches.
void BuildBanner(Node& canvas, float gap = 16);

}  // namespace carrom
