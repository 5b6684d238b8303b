// The cards that a chest deals, and what is on them.
#pragma once

#include <array>
#include <vector>

#include "progression/equipment/catalogue.h"

namespace carrom {

/// In the order in which they are revealed.
enum Card {
  kCoinCard,
  kDiamondCard,
  kFirstPuckCard,
  kSecondPuckCard,
  kFirstStrikerCard,
  kSecondStrikerCard,
  kQuestionMarkCard,
  kCardCount,
};

inline constexpr int kFewestTickets = 3;
inline constexpr int kMostTickets = 6;

/// The cards of a chest, in order: one for each ticket, then the question mark unless it has all six.
std::vector<Card> CardsOf(int tickets);

/// What one card gives.
struct CardReward {
  /// Stored by number.
  enum class Kind { kNothing, kCoins, kDiamonds, kPuckPieces, kStrikerPieces, kCount };

  Kind kind = Kind::kNothing;
  int amount = 0;
  int index = 0;  ///< Of the puck set or striker.

  bool operator==(const CardReward&) const = default;
  bool IsPieces() const { return kind == Kind::kPuckPieces || kind == Kind::kStrikerPieces; }
  /// Whose pieces they are.
  Item item() const { return kind == Kind::kPuckPieces ? Item::PuckSet(index) : Item::Striker(index); }
};

/// By card; nothing on those that the chest does not deal, or on the question mark.
using ChestContents = std::array<CardReward, kCardCount>;

}  // namespace carrom
