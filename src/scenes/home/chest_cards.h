// The layout and the motion of the cards that a chest deals.
#pragma once

#include "chests/reward_card.h"

namespace carrom {

/// A hidden card, which its reveal brings from `chest_mouth` to the upper middle of `table`. The video button
/// of the question mark is the one button under its `mystery`.
RewardCard BuildRewardCard(Node& table, Card card, Vec2 chest_mouth);

}  // namespace carrom
