/*
 * Keeps one stored entry per card for a reward on its way to the player. Both ways of paying out
 * go through Take, which empties the entry, so a reward is handed over once.
 */
#include "chests/owed_cards.h"

#include "progression/equipment/unlocking.h"
#include "shell/data/keys.h"
#include "shell/data/wallet.h"

namespace carrom::owed_cards {
namespace {

using Kind = CardReward::Kind;

void Write(Card card, CardReward reward) {
  keys::OwedCardKind(card).Set(static_cast<int>(reward.kind));
  keys::OwedCardAmount(card).Set(reward.amount);
  keys::OwedCardItem(card).Set(reward.index);
}

}  // namespace

void Keep(Card card, CardReward reward) {
  // Writing would replace an earlier debt, so that is paid first.
  Grant(card);
  Write(card, reward);
}

CardReward Take(Card card) {
  const auto kind = static_cast<Kind>(keys::OwedCardKind(card).Get(static_cast<int>(Kind::kCount)));
  if (kind == Kind::kNothing) return {};
  const CardReward reward{
      kind, keys::OwedCardAmount(card).Get(),
      keys::OwedCardItem(card).Get(kind == Kind::kPuckPieces ? kPuckSetCount : kStrikerCount)};
  // Struck off before the caller sees the reward, so a second Take returns nothing.
  Write(card, {});
  return reward;
}

void Grant(Card card) {
  const CardReward reward = Take(card);
  if (reward.kind == Kind::kCoins) wallet::Credit(Money::Coins(reward.amount));
  if (reward.kind == Kind::kDiamonds) wallet::Credit(Money::Diamonds(reward.amount));
  // Pieces that DealPieces reports as surplus are paid in coins.
  if (reward.IsPieces())
    wallet::Credit(Money::Coins(inventory::DealPieces(reward.item(), reward.amount).surplus_coins));
}

void GrantAll() {
  for (int card = 0; card < kCardCount; ++card) Grant(static_cast<Card>(card));
}

}  // namespace carrom::owed_cards
