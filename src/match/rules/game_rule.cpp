/*
 * Judges a shot from what was potted and what both sides held before it. CommonVerdict sorts the
 * pieces into the lists and sets the penalty, turn and cover flags; the variants then amend that
 * verdict for a queen taken too early or left behind. Neither the players nor the board are
 * changed here: the caller has to act on the response.
 */
#include "match/rules/game_rule.h"

#include <fmt/format.h>

#include "match/board/carrom_men.h"

namespace carrom {
namespace {

using enum CarromMenType;

int Count(const Pieces& pieces, CarromMenType kind) {
  return static_cast<int>(
      std::ranges::count(pieces, kind, [](const auto& piece) { return piece->_CarromMenType; }));
}

bool HasStriker(const Shot& shot) { return Count(shot.potted, STRIKER) > 0; }
bool HasQueen(const Shot& shot) { return Count(shot.potted, QUEEN) > 0; }

bool IsQueenCoveredByPlayer(const Shot& shot) {
  // A queen in a stack is not covered yet while a cover is pending.
  return !shot.cover_pending && (shot.player.Queen() != nullptr || shot.opponent.Queen() != nullptr);
}

/// The queen was on the board before the shot, and still is.
bool IsQueenLeftBehind(const Shot& shot) {
  return !shot.cover_pending && !IsQueenCoveredByPlayer(shot) && !HasQueen(shot);
}

/// What the three variants agree on.
RuleResponse CommonVerdict(const Shot& shot) {
  RuleResponse verdict;
  Pieces own;
  for (const auto& piece : shot.potted) {
    if (piece->_CarromMenType == STRIKER) continue;
    const bool is_own = piece->_CarromMenType == shot.player._Type || piece->IsQueen();
    (is_own ? own : verdict._OpponentPucks).push_back(piece);
  }

  if (HasStriker(shot)) {
    // With the striker down, the shooter's pieces, the queen too, end in _PucksToReset, while the
    // opponent's men are still credited.
    verdict.pIsPenalty = verdict.pIsTurnChange = true;
  } else if (HasQueen(shot)) {
    // The queen is in own, so a size of 2 means that she fell with a man of the shooter's and is
    // covered at once; a size of 1 leaves her to the next shot.
    verdict.pIsQueenCovered = own.size() > 1;
    verdict.pIsCoverRequired = !verdict.pIsQueenCovered;
  } else {
    verdict.pIsTurnChange = own.empty();
    verdict.pIsQueenCovered = shot.cover_pending && !own.empty();
  }
  (verdict.pIsPenalty ? verdict._PucksToReset : verdict._PlayerPucks) = std::move(own);
  return verdict;
}

/// A foul passes the turn, unless the queen went down in the same shot.
RuleResponse AsFoul(RuleResponse verdict, const Shot& shot) {
  verdict.pPlayerLostOnInvalidShot = true;
  if (!HasQueen(shot)) verdict.pIsTurnChange = true;
  return verdict;
}

}  // namespace

RuleResponse GameRule::ValidateRule(const Shot& shot) {
  RuleResponse verdict = CommonVerdict(shot);
  if (verdict.pIsCoverRequired && shot.player.pCarromStack.empty()) {
    verdict.queen_too_early = verdict.pIsTurnChange = true;
    verdict.pIsCoverRequired = false;
    // Empties _PlayerPucks as it fills _PucksToReset, so that the queen is not both credited and
    // put back.
    verdict._PucksToReset = std::exchange(verdict._PlayerPucks, {});
  }
  return verdict;
}

RuleResponse GameRule::ValidateRulePlayCarrom(const Shot& shot) {
  RuleResponse verdict = CommonVerdict(shot);
  if (IsQueenCoveredByPlayer(shot)) return verdict;

  const auto clears = [&shot](const Player& side, int total) {
    // With a total of 9, a stack of 8 and one man potted reach 9: that side is cleared.
    return std::ssize(side.pCarromStack) + Count(shot.potted, side._Type) >= total;
  };
  // Clearing the opponent's colour is a foul even if the queen falls in the same shot; clearing
  // the shooter's own is one when she stays on the board.
  const bool foul = clears(shot.opponent, shot.opponent_total) ||
                    (IsQueenLeftBehind(shot) && clears(shot.player, shot.player_total));
  return foul ? AsFoul(verdict, shot) : verdict;
}

RuleResponse GameRule::ValidateRulePlayPoint(const Shot& shot) {
  const RuleResponse verdict = CommonVerdict(shot);
  return IsQueenLeftBehind(shot) && shot.men_on_board == 0 ? AsFoul(verdict, shot) : verdict;
}

RuleResponse GameRule::Validate(Variant variant, const Shot& shot) {
  if (variant == Variant::kFreeStyle) return ValidateRulePlayPoint(shot);
  return variant == Variant::kCarromGame ? ValidateRulePlayCarrom(shot) : ValidateRule(shot);
}

std::string RuleResponse::ToString() const {
  return fmt::format(
      "IsPenalty {0} , isTurnChange {1} , IsCoverRequired {2} , IsQueenCovered {3} , PlayerPucks Count {4} , "
      "OpponentPucks Count {5} , PucksToReset Count {6} , CurrentPlayerLooseDueToSomeReason {7}",
      pIsPenalty, pIsTurnChange, pIsCoverRequired, pIsQueenCovered, _PlayerPucks.size(),
      _OpponentPucks.size(), _PucksToReset.size(), pPlayerLostOnInvalidShot);
}

}  // namespace carrom
