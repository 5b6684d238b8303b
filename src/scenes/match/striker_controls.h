// The striker, what shows its aim, and the two sliders.
#pragma once

#include "match/board/board_geometry.h"

namespace carrom {

/// Builds them below `controls`, which lies at the surface's centre, and makes them known to `geometry`.
/// Returns the handle of player 1's slider, whose parent is that slider.
Node& BuildStrikerControls(Node& controls, BoardGeometry& geometry);

}  // namespace carrom
