// What shows a newcomer how to shoot: a finger that makes the gestures, and the path to aim along.
#pragma once

#include "scenes/match/board.h"

namespace carrom {

struct TutorialHints {
  Animator& animator;  ///< With the clips "Drag", "Pull" and "Exit".
  Node& finger;        ///< Hidden at first.
};

/// Hints for the shot that sends `man` into `pocket`, from wherever the striker has been slid to.
TutorialHints BuildTutorialHints(const Board& board, CarromMen& man, Pockets& pocket);

}  // namespace carrom
