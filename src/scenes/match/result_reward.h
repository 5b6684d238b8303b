// The place on the result panel where the prize lies, and after it the chest or a few words.
#pragma once

#include "shell/prelude.h"

namespace carrom {

/// From the middle of the panel's column.
inline constexpr Vec2 kPrizePlace{0, 350};
/// How long the prize takes to flow to the winner, from when the panel is shown.
inline constexpr float kPrizeFlowSeconds = 2.3f;

struct ResultReward {
  Handle<Label> figure;  ///< What is left of the prize.
  Handle<Image> chest;
  Handle<Animator> animator;  ///< With the clips "ResultCoinAnimationAlpha" and "ChestSlotFull".
};

/// The words of comfort go on `defeat`, which is shown when player 2 has won.
ResultReward BuildResultReward(Node& column, Node& defeat);

}  // namespace carrom
