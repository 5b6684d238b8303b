// One side's avatar, timer, name and score.
#pragma once

#include "match/board/board_geometry.h"
#include "shell/screens/hud/player_profile.h"

namespace carrom {

/// Player 1's goes on the left of `header` and player 2's on the right. Fills in the display's part of
/// `side`.
PlayerProfile BuildSidePanel(Node& header, Turn turn, bool free_style, BoardGeometry::Side& side);

}  // namespace carrom
