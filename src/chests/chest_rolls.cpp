/*
 * Draws what a chest deals, with all chance coming from the caller's RandomSource. RollChest first
 * lets Picks choose the items, then CardUnderValueSet rolls coins, diamonds and pieces for all six
 * cards, and only the cards that the ticket count allows are copied out. The order of the draws
 * matters: changing it changes what a given random sequence yields.
 */
#include "chests/chest_rolls.h"

namespace carrom {
namespace {

using engine::RandomSource;
using Kind = CardReward::Kind;

int Roll(MinMax range, RandomSource& random) {
  // The upper end of Int is exclusive, hence the added one: a range of 10 to 20 becomes Int(10,
  // 21).
  return random.Int(static_cast<int>(range._Min), static_cast<int>(range._Max) + 1);
}

int GetCoinRandomValue(const ChestRecord& chest, RandomSource& random) { return Roll(chest.Coins, random); }

int GetDiamondRandomValue(const ChestRecord& chest, RandomSource& random) {
  return chest.diamond ? Roll(*chest.diamond, random) : 0;
}

int GetRandomPiecesValue(const ChestRecord& chest, RandomSource& random) {
  return Roll(chest.pieces, random);
}

/// The items of one chest's cards, drawn in the order of the fields.
class Picks {
 public:
  Picks(const ChestRecord& chest, RandomSource& random) : chest_(chest), random_(random) {
    // The first of each pair must be drawn before the second, which is compared with it.
    Shooter1Number = getShooter1Number();
    Shooter2Number = getShooter2Number();
    Marble1Number = getMarble1Number();
    Marble2Number = getMarble2Number();
  }

  int Shooter1Number = 0;
  int Shooter2Number = 0;
  int Marble1Number = 0;
  int Marble2Number = 0;

 private:
  int getShooter1Number() { return Pick(chest_.picks[kFirstStrikerCard]); }
  int getShooter2Number() { return GiveMeANumberOfShooter2(chest_.picks[kSecondStrikerCard]); }
  int getMarble1Number() { return Pick(chest_.picks[kFirstPuckCard]); }
  int getMarble2Number() { return GiveMeANumberOfMarble2(chest_.picks[kSecondPuckCard]); }
  int GiveMeANumberOfShooter2(const PickArrays& arrays) { return Pick(arrays, Shooter1Number); }
  int GiveMeANumberOfMarble2(const PickArrays& arrays) { return Pick(arrays, Marble1Number); }

  /// The data is refused at load unless every array holds something other than `unwanted`.
  int Pick(const PickArrays& arrays, std::optional<int> unwanted = {}) {
    if (arrays.empty()) return 0;
    // The array is chosen before the item, so an item's chance depends on the size of its array:
    // from {7} and {1, 2}, 7 comes up half the time and 1 a quarter.
    const std::vector<int>& array = arrays.size() > 1 ? random_.Pick(arrays) : arrays.front();
    // A repeat is drawn again from the same array, which is why the load check looks at each array
    // by itself. An empty `unwanted` equals no index, so first cards are drawn once.
    int index = random_.Pick(array);
    while (index == unwanted) index = random_.Pick(array);
    return index;
  }

  // Both references must outlive this object, which RollChest keeps only as a temporary.
  const ChestRecord& chest_;
  RandomSource& random_;
};

/// Rolls the amounts, and puts them and the items on all six cards.
ChestContents CardUnderValueSet(const ChestRecord& chest, const Picks& items, RandomSource& random) {
  const int coins = GetCoinRandomValue(chest, random);
  const int diamonds = GetDiamondRandomValue(chest, random);
  const auto shares = SharePieces(GetRandomPiecesValue(chest, random), chest.TotalTicket);
  // The entries must stand in the order of Card, because RollChest picks them out by that index.
  return {{
      {Kind::kCoins, coins},
      {Kind::kDiamonds, diamonds},
      {Kind::kPuckPieces, shares[kFirstPuckCard], items.Marble1Number},
      {Kind::kPuckPieces, shares[kSecondPuckCard], items.Marble2Number},
      {Kind::kStrikerPieces, shares[kFirstStrikerCard], items.Shooter1Number},
      {Kind::kStrikerPieces, shares[kSecondStrikerCard], items.Shooter2Number},
  }};
}

}  // namespace

ChestContents RollChest(const ChestRecord& chest, RandomSource& random) {
  const ChestContents rolled = CardUnderValueSet(chest, Picks(chest, random), random);
  ChestContents dealt;
  for (const Card card : CardsOf(chest.TotalTicket)) dealt[card] = rolled[card];
  return dealt;
}

std::array<int, kCardCount> SharePieces(int pieces, int tickets) {
  const bool two_pucks = tickets == kMostTickets;
  const bool two_strikers = tickets > kFewestTickets;
  // Pucks get a third when one puck card faces two striker cards, and otherwise half. Of 10 pieces
  // that makes 3 for the puck and 3 and 4 for the strikers; with all six cards, each pair gets 2
  // and 3.
  const int for_pucks = pieces / (two_strikers && !two_pucks ? 3 : 2);
  const int for_strikers = pieces - for_pucks;

  std::array<int, kCardCount> shares{};
  shares[kFirstPuckCard] = two_pucks ? for_pucks / 2 : for_pucks;
  // Subtracting, not halving again, gives the odd piece to the second card and keeps the sum
  // exact.
  shares[kSecondPuckCard] = for_pucks - shares[kFirstPuckCard];
  shares[kFirstStrikerCard] = two_strikers ? for_strikers / 2 : for_strikers;
  shares[kSecondStrikerCard] = for_strikers - shares[kFirstStrikerCard];
  return shares;
}

CardReward RollBonus(const ChestRecord& chest, RandomSource& random) {
  constexpr MinMax kBonusDiamonds{1, 5};
  // Int(0, 2) yields 0 or 1. The coins are a fresh roll of the chest's range, so they can differ
  // from its coin card.
  if (random.Int(0, 2) == 0) return {Kind::kCoins, GetCoinRandomValue(chest, random)};
  return {Kind::kDiamonds, Roll(kBonusDiamonds, random)};
}

}  // namespace carrom
