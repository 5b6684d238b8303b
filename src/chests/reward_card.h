// The look of one card of the opening ceremony.
#pragma once

#include "chests/cards.h"
#include "progression/equipment/item_card.h"

namespace carrom {

/// The face of a card that pays coins or diamonds.
struct MoneyFace {
  Handle<Image> stand;
  Handle<Image> window;
  Handle<Image> heap;  ///< Where the flight sets out.
  Handle<Label> heading;
  kit::AmountView amount;

  void Show(CardReward reward) const;
};

/// A card has a money face or an item's; the question mark has a money face under its own.
struct RewardCard {
  Handle<Node> root;
  /// Has the clips "Reveal" and "GrandReveal" (out of the chest), "PutAway" (which hides the root) and
  /// "Summary" (grows where it stands).
  Handle<Animator> animator;
  /// Has the `unlock_clip`, and on an item's card "Pieces", in which they pour into its bar.
  Handle<Animator> effects;
  std::string unlock_clip;
  Handle<Image> halo;

  MoneyFace money;
  Handle<Node> mystery;

  Handle<ItemCard> item;
  Handle<Label> pieces;
  Handle<Node> unlocked;  ///< The mark of an item that this card has unlocked; it comes with confetti.

  /// Hides the card and fills it in, with the item as it is before the pieces.
  void SetUp(CardReward reward) const;
  /// Coins or diamonds; for no reward, the question mark.
  void ShowMoney(CardReward reward) const;
  /// Brings it out of the chest. A precious item keeps the player waiting for a moment.
  void Reveal(CardReward reward) const;
  /// Celebrates an unlocked item, or the question mark's bonus.
  void PlayUnlock() const;
};

}  // namespace carrom
