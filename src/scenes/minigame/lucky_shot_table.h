// What lies on the Lucky Shot's board: the four targets, the Gold Queen and the white pieces.
#pragma once

#include "minigame/lucky_shot/mini_game_ui_handler.h"
#include "scenes/match/board.h"

namespace carrom {

MiniGameTutorialUIHandler::Table BuildLuckyShotTable(const Board& board);

/// The light around the queen. Hidden at first.
Node& BuildQueenGlow(CarromMen& queen);

}  // namespace carrom
