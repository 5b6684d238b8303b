/*
 * Adds cards at ticket thresholds in reveal order: four tickets bring the second striker, five the
 * diamonds, and six the second puck in place of the question mark.
 */
#include "chests/cards.h"

namespace carrom {

std::vector<Card> CardsOf(int tickets) {
  std::vector<Card> cards{kCoinCard};
  if (tickets >= 5) cards.push_back(kDiamondCard);
  cards.push_back(kFirstPuckCard);
  if (tickets >= 6) cards.push_back(kSecondPuckCard);
  cards.push_back(kFirstStrikerCard);
  if (tickets >= 4) cards.push_back(kSecondStrikerCard);
  if (tickets < kMostTickets) cards.push_back(kQuestionMarkCard);
  return cards;
}

}  // namespace carrom
