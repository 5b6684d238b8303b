// Making up the other side.
#pragma once

#include "engine/core/random.h"
#include "shell/data/min_max.h"

namespace carrom {

/// A whole number from the range's lower bound up to but not including its upper one, both cut toward zero.
int DrawWhole(MinMax range, engine::RandomSource& random);

/// The computer's puck set: any of `range` but the player's own, unless there is no other.
int GiveMeANumberOfMarble1(MinMax range, int players_set, engine::RandomSource& random);

/// The second person's puck set: one of the first few, more of them the more are `unlocked`, but never the
/// player's own.
int GiveMeANumberOfMarble(int unlocked, int players_set, engine::RandomSource& random);

/// Draws the level, record and equipment of the opponent on the selected table.
void AllDataSetAi();

}  // namespace carrom
