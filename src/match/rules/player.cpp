/*
 * Keeps one side's stack of pieces and derives its score from it. Stack and Remove recompute the
 * whole sum after each change, so the score follows the scoring conditions passed with that call.
 * Searches run from the newest piece back.
 */
#include "match/rules/player.h"

#include "match/board/carrom_men.h"

namespace carrom {
namespace {

constexpr int kCheapestFreeStyleMan = 10;

CarromMen* Newest(const Pieces& stack, bool (*wanted)(const CarromMen&)) {
  const auto found =
      std::find_if(stack.rbegin(), stack.rend(), [wanted](const auto& piece) { return wanted(*piece); });
  return found != stack.rend() ? found->Get() : nullptr;
}

bool IsMan(const CarromMen& piece) { return !piece.IsQueen(); }
bool IsCheapMan(const CarromMen& piece) { return IsMan(piece) && piece.ScoreValue == kCheapestFreeStyleMan; }

}  // namespace

void Player::Reset() {
  pCarromStack.clear();
  pScore = 0;
  pHoldingQueen = false;
}

void Player::Stack(CarromMen& men, Scoring scoring) {
  pCarromStack.emplace_back(men);
  pScore = GetScore(scoring);
}

void Player::Remove(const CarromMen& men, Scoring scoring) {
  std::erase(pCarromStack, &men);
  if (men.IsQueen()) pHoldingQueen = false;
  pScore = GetScore(scoring);
}

int Player::GetScore(Scoring scoring) const {
  // In Free Style, men of 10 and 20 beside a pending queen of 50 score 30, and 80 once she is
  // covered.
  const bool queen_counts =
      scoring.variant == Variant::kFreeStyle && (pHoldingQueen || !scoring.cover_pending);
  int score = 0;
  for (const auto& piece : pCarromStack) {
    if (IsMan(*piece) || queen_counts) score += piece->ScoreValue;
  }
  return score;
}

CarromMen* Player::Pop(Variant variant) const {
  // Outside Free Style the queen is not given up: a stack that holds her alone yields null.
  if (variant != Variant::kFreeStyle) return Newest(pCarromStack, IsMan);
  // The newest man worth 10 goes first, then the newest of the others, then the queen.
  if (CarromMen* cheap = Newest(pCarromStack, IsCheapMan)) return cheap;
  if (CarromMen* man = Newest(pCarromStack, IsMan)) return man;
  return Queen();
}

CarromMen* Player::Queen() const {
  return Newest(pCarromStack, [](const CarromMen& piece) { return piece.IsQueen(); });
}

int Player::MenCount() const { return static_cast<int>(pCarromStack.size()) - (Queen() != nullptr ? 1 : 0); }

}  // namespace carrom
