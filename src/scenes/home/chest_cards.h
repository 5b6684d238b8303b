// The layout of the cards that a chest deals.
#pragma once

#include "chests/reward_card.h"

namespace carrom {

/// A hidden card, which its reveal brings from the middle of `chest` to the upper middle of `table`. The
/// video button of the question mark is the one button under its `mystery`.
RewardCard BuildRewardCard(Node& table, Card card, Node& chest);

}  // namespace carrom
