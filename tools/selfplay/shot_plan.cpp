/*
 * Picks a shot from a snapshot of the table: the pieces, those the side may aim at, and the places
 * where the striker fits. EasiestPot tries every target, pocket and place, and keeps the pot with
 * the best score. PlanShot falls back on a random hard shot when no direct pot is open.
 */
#include "selfplay/shot_plan.h"

#include "match/board/board_geometry.h"
#include "match/controller/game_manager.h"
#include "match/striker/striker.h"

namespace carrom {
namespace {

/// The board as the shooter sees it.
struct Table {
  std::vector<Vec2> pieces;
  std::vector<Vec2> targets;
  std::vector<Vec2> spots;  ///< Where the striker has room.
  float man_radius = 0;
  float striker_radius = 0;

  /// A disc of that radius meets no piece on the way, unless it is the one at `except`.
  bool IsClear(Vec2 from, Vec2 to, float radius, std::optional<Vec2> except = {}) const {
    // Normalizing a zero vector has no meaningful result, so a lane of no length, as LookAtTable
    // passes, gets an arbitrary heading.
    const Vec2 heading = from != to ? Normalized(to - from) : Vec2{1, 0};
    // Widening the lane by man_radius lets each piece be tested as a point: its centre is inside
    // exactly when the two discs would meet.
    const Shape lane{(from + to) / 2, {Distance(from, to) / 2, 0}, radius + man_radius, heading};
    return std::ranges::none_of(pieces, [&](Vec2 piece) { return piece != except && lane.Contains(piece); });
  }
};

// In disc pool the queen counts once the side has a piece in its stack, and own pieces always
// count. In the other variants the queen always counts, and own pieces do not while the queen has
// to go first.
bool IsTarget(const CarromMen& piece) {
  const GameManager& match = Match();
  const bool disc_pool = match.variant() == Variant::kDiscPool;
  if (piece.IsQueen()) return !disc_pool || !match.pCurrentPlayer->pCarromStack.empty();
  return piece._CarromMenType == match.pCurrentPlayer->_Type && (disc_pool || !match.pQueenHasToPotFirst());
}

Table LookAtTable() {
  constexpr int kSteps = 24;
  constexpr float kElbowRoom = 0.02f;
  const BoardGeometry& board = *BoardGeometry::Instance;
  Table table{.man_radius = board.pieces().front()->radius(), .striker_radius = board.striker->radius()};
  for (const auto& piece : board.pieces()) {
    if (piece->pIsPotted) continue;
    table.pieces.push_back(piece->position());
    if (IsTarget(*piece)) table.targets.push_back(piece->position());
  }
  const MinMax baseline = board.m_StrikerPositioningRange;
  // Tries 25 places, both ends included; step 12 is the middle of the baseline.
  for (int step = 0; step <= kSteps; ++step) {
    const Vec2 spot{Lerp(baseline._Min, baseline._Max, static_cast<float>(step) / kSteps),
                    board.striker->position().y};
    if (table.IsClear(spot, spot, table.striker_radius + kElbowRoom)) table.spots.push_back(spot);
  }
  return table;
}

/// Enough to take a man `run` units with some speed to spare, after `approach` units and a cut of that
/// cosine.
float ForceFor(float approach, float run, float cut) {
  constexpr float kSpeedToSpare = 1.5f;
  constexpr float kStrikerDrag = 0.5f;
  constexpr float kPassedOn =
      (1 + measure::kDiscRestitution) * measure::kStrikerMass / (measure::kStrikerMass + measure::kManMass);
  // Worked backwards from the pocket: the speed the man needs, divided by the share a hit passes
  // on, plus what the striker loses on its way. If kPassedOn were 1, a man needing 2 at a cut of
  // 0.5 would take a striker arriving at 4.
  const float speed = (run * measure::kManDrag + kSpeedToSpare) / (kPassedOn * cut) + approach * kStrikerDrag;
  // The cap at 1 means that a long or thin shot may get less than the speed worked out above.
  return std::min(speed * measure::kStrikerMass / Striker::Instance->m_Force, 1.f);
}

std::optional<ShotPlan> EasiestPot(const Table& table) {
  constexpr float kThinnestCut = 0.3f;
  std::optional<ShotPlan> best;
  float best_ease = 0;
  for (const Vec2 target : table.targets) {
    for (const auto& pocket : BoardGeometry::Instance->_Pockets) {
      const Vec2 run = pocket->position() - target;
      if (!table.IsClear(target, pocket->position(), table.man_radius, target)) continue;
      // The striker's centre at the moment of contact, on the far side of the target from the
      // pocket. With radii 0.1 and 0.15 it lies 0.25 behind the target.
      const Vec2 ghost = target - Normalized(run) * (table.man_radius + table.striker_radius);
      for (const Vec2 spot : table.spots) {
        const Vec2 approach = ghost - spot;
        const float cut = Dot(Normalized(approach), Normalized(run));
        // Full hits over short ways score best: cut 1 with both ways 1 long gives 1/4, and cut 0.5
        // halves that. Adding 1 keeps a tiny distance from swamping the score.
        const float ease = cut / ((Length(approach) + 1) * (Length(run) + 1));
        // The limit of 0.3 rules out cuts beyond about 72 degrees and keeps ForceFor from dividing
        // by nearly zero. The lane test goes last, as it looks through all the pieces.
        if (cut < kThinnestCut || ease <= best_ease ||
            !table.IsClear(spot, ghost, table.striker_radius, target))
          continue;
        best_ease = ease;
        best = {spot.x, Normalized(approach), ForceFor(Length(approach), Length(run), cut)};
      }
    }
  }
  return best;
}

}  // namespace

ShotPlan PlanShot(RandomSource& chance) {
  const Table table = LookAtTable();
  if (const std::optional<ShotPlan> pot = EasiestPot(table)) return *pot;
  // With no free place the striker stays where it is; with no target any piece on the board will
  // do.
  const Vec2 spot = table.spots.empty() ? Striker::Instance->position() : chance.Pick(table.spots);
  const Vec2 target = chance.Pick(table.targets.empty() ? table.pieces : table.targets);
  return {spot.x, Normalized(target - spot), chance.Float(0.5f, 1)};
}

}  // namespace carrom
