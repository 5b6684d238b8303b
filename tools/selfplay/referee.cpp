/*
 * Checks the rules of a match from its events: bounds and progress on each frame, overlaps when a
 * shot is judged and when aiming ends, and the place of every piece when the turn changes. A
 * broken rule does not stop anything here; it is only recorded, and PlayWholeMatch reads it after
 * each turn and throws. The match must be running before a Referee is made.
 */
#include "selfplay/referee.h"

#include "match/board/board_geometry.h"
#include "match/controller/game_manager.h"
#include "match/striker/striker.h"

namespace carrom {
namespace {

/// The physics lets discs that touch sink this far into each other.
constexpr float kTolerance = 0.005f;

bool IsInPlay(const CarromMen& piece) {
  return !piece.pIsPotted && piece.collider().role == Collider::Role::kSolid;
}

}  // namespace

Referee::Referee() : last_judged_(Time().now) {
  App::Current().FrameBeginning.Subscribe(*this, [this] { OnFrame(); });
  Match().JudgingEvent.Subscribe(*this, [this] { OnJudging(); });
  Match().ChangeTurnEvent.Subscribe(*this, [this](Turn, bool) { CheckPlaces(); });
}

// Keeps the first failure only, since later ones may just follow from it. The shot number counts
// the judgings so far.
void Referee::Require(bool condition, const char* otherwise) {
  if (!condition && failure_.empty())
    failure_ = std::string(otherwise) + ", at shot " + std::to_string(shots_);
}

void Referee::OnFrame() {
  constexpr double kLongestTurnSeconds = 60;
  if (Match().mIsGameOver) return;
  // Game time, counted from the last judging or, before the first, from construction.
  Require(Time().now - last_judged_ < kLongestTurnSeconds, "the match has stalled");
  CheckBounds();
  // The pieces that were put back have had their time by the next shot.
  if (std::exchange(was_aiming_, Match().IsAiming()) && !was_aiming_) CheckOverlaps();
}

void Referee::OnJudging() {
  constexpr int kMostShots = 1000;
  last_judged_ = Time().now;
  Require(++shots_ < kMostShots, "the match does not end");
  CheckOverlaps();
}

void Referee::CheckBounds() {
  const BoardGeometry& board = *BoardGeometry::Instance;
  const float width = 2 * measure::kSurface * Match().HexaScale;
  const Rect surface = Rect::Around(board._PucksRootTransform->WorldPosition(), {width, width});
  Require(surface.Contains(board.striker->position()), "the striker has left the board");
  for (const auto& piece : board.pieces()) {
    Require(!IsInPlay(*piece) || surface.Contains(piece->position()), "a piece has left the board");
  }
}

void Referee::CheckOverlaps() {
  std::vector<Vec2> seen;
  for (const auto& piece : BoardGeometry::Instance->pieces()) {
    // Moving pieces are skipped, as discs may press into each other for a moment in a collision.
    if (!IsInPlay(*piece) || piece->body().Speed() > 0) continue;
    for (const Vec2 other : seen) {
      // With a radius of 0.1, centres 0.195 apart or closer fail. Comparing only with pieces
      // already seen tests each pair once.
      Require(Distance(piece->position(), other) > 2 * piece->radius() - kTolerance,
              "two pieces rest overlapping");
    }
    seen.push_back(piece->position());
  }
}

void Referee::CheckPlaces() {
  for (const auto& piece : BoardGeometry::Instance->pieces()) {
    // Counts one for being on the board and one for each stack entry; the sum must be 1. A potted
    // piece in no stack gives 0, an unpotted one in a stack gives 2.
    auto places = static_cast<std::ptrdiff_t>(!piece->pIsPotted);
    for (const Player& side : Match()._Player) places += std::ranges::count(side.pCarromStack, piece);
    Require(places > 0, "a piece is neither on the board nor in a stack");
    Require(places < 2, "a piece is in two places");
  }
}

}  // namespace carrom
