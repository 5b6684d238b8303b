// The board with its striker and sliders: what the matches, the tutorial and the Lucky Shot all stand on.
#pragma once

#include "match/board/board_geometry.h"
#include "match/striker/striker.h"

namespace carrom {

/// What a scene builds on. The first three are scaled with the board when the scene is created.
struct Board {
  Node& surface;   ///< At the centre of the playing surface: the parent of the striker and of markings.
  Node& pieces;    ///< At the same place: the parent of the pieces.
  Node& controls;  ///< At the same place: the parent of the sliders.
  Node& slider;    ///< Player 1's.
  Node& slider_handle;
  BoardGeometry& geometry;
  Striker& striker;
};

/// Builds the camera, the backdrop, the board, the striker and the sliders, but no pieces. The selected table
/// gives them their looks. Call it first, so that the board is created ahead of all that asks it.
Board BuildBoard(Stage& stage);

}  // namespace carrom
