// The striker, what shows its aim, and the two sliders.
#pragma once

#include "match/board/board_geometry.h"

namespace carrom {

/// The striker goes below `surface` and the sliders below `controls`, which both lie at the board's centre,
/// and `geometry` is told of them. Returns the handle of player 1's slider, whose parent is that slider.
Node& BuildStrikerControls(Node& surface, Node& controls, BoardGeometry& geometry);

}  // namespace carrom
