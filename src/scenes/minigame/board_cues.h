// Marks on the board that tell the player where to touch and where to aim.
#pragma once

#include "scenes/match/board.h"

namespace carrom {

/// A child of a node on the board, in which lengths are design pixels and y runs down, so that the kit's
/// pictures and texts can be put there.
Node& AddDecal(Node& parent, Vec2 place, int order);

/// Ripples that spread from the striker. Hidden at first.
Node& BuildTouchRipples(const Board& board);

/// A ring with arrows around the pocket at `place`.
Node& BuildPocketMarker(Node& parent, Vec2 place);

}  // namespace carrom
