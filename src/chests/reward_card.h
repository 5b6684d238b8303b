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
  /// Has the clips "Reveal" (out of the chest) and "Summary" (grows where it stands).
  Handle<Animator> animator;
  Handle<Animator> flash;  ///< Has the clip "Flash", under which the face can change.
  Handle<Image> halo;

  MoneyFace money;
  Handle<Node> mystery;

  Handle<ItemCard> item;
  Handle<Label> pieces;
  Handle<Node> unlocked;  ///< The mark of an item that this card has unlocked; it comes with confetti.

  /// Fills the card in, with the item as it is before the pieces. For no reward it shows the question mark.
  void Show(CardReward reward) const;
};

}  // namespace carrom
