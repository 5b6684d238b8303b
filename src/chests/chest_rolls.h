// The draws that turn a chest into its cards.
#pragma once

#include "chests/chest_data.h"
#include "engine/core/random.h"

namespace carrom {

/// Picks the items, rolls the amounts and shares the pieces out. The two strikers differ, as do the two
/// pucks.
ChestContents RollChest(const ChestRecord& chest, engine::RandomSource& random);

/// The share of `pieces` that goes to each card of a chest with that many tickets; they add up to `pieces`.
std::array<int, kCardCount> SharePieces(int pieces, int tickets);

/// What a video turns the question mark into: with equal chance, the chest's coins again or 1 to 5 diamonds.
CardReward RollBonus(const ChestRecord& chest, engine::RandomSource& random);

}  // namespace carrom
