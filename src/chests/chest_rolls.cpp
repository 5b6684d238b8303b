#include "chests/chest_rolls.h"

namespace carrom {
namespace {

using engine::RandomSource;
using Kind = CardReward::Kind;

int Roll(MinMax range, RandomSource& random) {
  return random.Int(static_cast<int>(range._Min), static_cast<int>(range._Max) + 1);
}

/// The data is refused at load unless every array holds something other than `unwanted`.
int Pick(const PickArrays& arrays, RandomSource& random, std::optional<int> unwanted = {}) {
  if (arrays.empty()) return 0;
  const std::vector<int>& array = arrays.size() > 1 ? random.Pick(arrays) : arrays.front();
  int index = random.Pick(array);
  while (index == unwanted) index = random.Pick(array);
  return index;
}

}  // namespace

ChestContents RollChest(const ChestRecord& chest, RandomSource& random) {
  const int first_striker = Pick(chest.picks[kFirstStrikerCard], random);
  const int second_striker = Pick(chest.picks[kSecondStrikerCard], random, first_striker);
  const int first_puck = Pick(chest.picks[kFirstPuckCard], random);
  const int second_puck = Pick(chest.picks[kSecondPuckCard], random, first_puck);
  const int coins = Roll(chest.Coins, random);
  const int diamonds = chest.diamond ? Roll(*chest.diamond, random) : 0;
  const auto shares = SharePieces(Roll(chest.pieces, random), chest.TotalTicket);

  const ChestContents rolled{{
      {Kind::kCoins, coins},
      {Kind::kDiamonds, diamonds},
      {Kind::kPuckPieces, shares[kFirstPuckCard], first_puck},
      {Kind::kPuckPieces, shares[kSecondPuckCard], second_puck},
      {Kind::kStrikerPieces, shares[kFirstStrikerCard], first_striker},
      {Kind::kStrikerPieces, shares[kSecondStrikerCard], second_striker},
  }};
  ChestContents dealt;
  for (const Card card : CardsOf(chest.TotalTicket)) dealt[card] = rolled[card];
  return dealt;
}

std::array<int, kCardCount> SharePieces(int pieces, int tickets) {
  const bool two_pucks = tickets == kMostTickets;
  const bool two_strikers = tickets > kFewestTickets;
  const int for_pucks = pieces / (two_strikers && !two_pucks ? 3 : 2);
  const int for_strikers = pieces - for_pucks;

  std::array<int, kCardCount> shares{};
  shares[kFirstPuckCard] = two_pucks ? for_pucks / 2 : for_pucks;
  shares[kSecondPuckCard] = for_pucks - shares[kFirstPuckCard];
  shares[kFirstStrikerCard] = two_strikers ? for_strikers / 2 : for_strikers;
  shares[kSecondStrikerCard] = for_strikers - shares[kFirstStrikerCard];
  return shares;
}

CardReward RollBonus(const ChestRecord& chest, RandomSource& random) {
  constexpr MinMax kBonusDiamonds{1, 5};
  if (random.Int(0, 2) == 0) return {Kind::kCoins, Roll(chest.Coins, random)};
  return {Kind::kDiamonds, Roll(kBonusDiamonds, random)};
}

}  // namespace carrom
