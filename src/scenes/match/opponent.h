// The computer opponent's part of a match scene.
#pragma once

#include "match/decorations/rotate3.h"
#include "scenes/match/board.h"
#include "scenes/match/hud.h"

namespace carrom {

/// The player itself, and the markers by the pockets that it sights by. `swing` is the pack's opening swing.
void BuildBot(const Board& board, Rotate3& swing, Variant variant);

/// The profile that a tap on the opponent's avatar opens.
void BuildOpponentProfile(const Hud& hud);

}  // namespace carrom
