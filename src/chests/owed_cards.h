// The cards that have left a chest and not yet reached the player. They are kept in the store, which commits
// them together with the emptied slot or the payment, so no way of ending the game loses or doubles one.
#pragma once

#include "chests/cards.h"

namespace carrom::owed_cards {

/// Owes `reward` on `card`, first granting whatever was still owed on it.
void Keep(Card card, CardReward reward);
/// Strikes the card off and returns what was owed on it, if anything. The caller grants it in this frame.
CardReward Take(Card card);

/// Grants the card without display, with any unlock and power points that it brings.
void Grant(Card card);
/// Likewise all of them, in the order of their reveals.
void GrantAll();

}  // namespace carrom::owed_cards
