// The men and the queen as they stand for the break: assets/data/Layouts.json.
#pragma once

#include "match/decorations/rotate3.h"
#include "scenes/match/board.h"

namespace carrom {

/// Builds both layouts, of which the board keeps the table's, and returns their opening swing.
Rotate3& BuildPack(const Board& board, Variant variant);

}  // namespace carrom
