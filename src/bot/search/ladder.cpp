#include "bot/search/shot_search.h"

namespace carrom {

using enum Rung;
using S = ShotSearch;

// clang-format off
const std::array<S::LadderRung, kRungCount> S::kLadder{{
  // Striker, piece and pocket in one line.
  {kStraightPass, Pass{&S::AcceptsStraight},            {.TripleLineOfSight = true}},
  // A cut into the pocket that suits the piece.
  {kGhostBall,    Stage{&S::GhostBallStage},            {}},
  // On the opening shot only: into the middle of the pack.
  {kBreak,        Stage{&S::BreakShot},                 {.MiddleFullCenter = true}},
  // Striker, piece, a black piece and the pocket in one line.
  {kInLinePass,   Pass{&S::AcceptsInLine},              {.TripleLineOfSight = true,
                                                         .DoubleBotLineOfSight = true}},
  // While the queen must go first the ladder ends here: a cut on her, or else a full hit.
  {kQueenFirst,   Stage{&S::QueenFirstStage},           {}},
  // A cut from any spot up to the middle, if need be through one piece.
  {kOneObject,    Stage{&S::TargetBotAllClearToPot},    {.Singleincrease = true}},
  // Two pieces, the second one off the line.
  {kDoublePass,   Pass{&S::AcceptsDouble},              {.DoubleBotLineOfSight = true}},
  // A cut through two pieces.
  {kTwoObject,    Stage{&S::TargetBotNotAllClearToPot}, {.doubleincrease = true}},
  // Three pieces in a chain. Kept for its place in the ladder, though the sweep never offers it one: a
  // sweep's spot sees the target first, for a full hit, so the second piece that each count of this pass
  // puts on the centre line lies on the target's own way to the pocket, which the chain wants clear.
  {kChainPass,    Pass{&S::AcceptsChain},               {.ThreeBotLineOfSight = true}},
  // Where a white piece guards the pocket: the pocket across from it.
  {kWhiteBlocker, Stage{&S::TargetToPotWhiteBot},       {.MiddleFullPower = true}},
  // A full hit on the last piece that was swept.
  {kLastResort,   Stage{&S::LastResort},                {.MiddleFullPower = true}},
}};
// clang-format on

std::string_view NameOf(Rung rung) {
  constexpr std::array<std::string_view, kRungCount> kNames{
      "straight_pass", "ghost_ball", "break",      "in_line_pass",  "queen_first", "one_object",
      "double_pass",   "two_object", "chain_pass", "white_blocker", "last_resort"};
  return kNames[static_cast<int>(rung)];
}

ShotSearch::ShotSearch(const BotTable& table)
    : table_(table), m_Bot(table.m_StrikerPositioningRange, table.gauge.StrikerBallRadius) {}

void ShotSearch::Begin(BotTurn turn) {
  turn_ = std::move(turn);
  rung_ = 0;
  sweeping_ = false;
  mShouldChangeTarget = false;
  men = turn_.queen_first && turn_.queen != nullptr ? turn_.queen : turn_.mBotPucks.front();
}

std::optional<BotShot> ShotSearch::Step(Vec2 striker) {
  striker_ = striker;
  if (!std::exchange(sweeping_, true)) RestartSweep();
  if (TryCandidate(std::get<Pass>(kLadder[rung_].attempt))) return Report(kLadder[rung_]);
  if (SweepOn()) return std::nullopt;

  // The pass has failed: on to the stages that follow it, of which the very last always has a shot.
  sweeping_ = false;
  for (++rung_; const Stage* stage = std::get_if<Stage>(&kLadder[rung_].attempt); ++rung_) {
    if ((this->**stage)()) return Report(kLadder[rung_]);
  }
  return std::nullopt;
}

BotShot ShotSearch::Report(const LadderRung& rung) const {
  const bool from_pass = std::holds_alternative<Pass>(rung.attempt);
  return {.rung = rung.rung,
          .position = from_pass ? sighting_.position : mStrikerPosition,
          .direction = mStrikerDirection,
          .flags = rung.flags,
          .layout = {mStrikerPosition, TargetCentre(), TargetPocket(), mTargetPocket}};
}

bool ShotSearch::Take(Vec2 spot, std::optional<Vec2> aim) {
  if (!aim) return false;
  mStrikerPosition = spot;
  mStrikerDirection = *aim;
  return true;
}

bool ShotSearch::BreakShot() {
  if (!turn_.break_at) return false;
  mStrikerPosition.x = Random().Float(LeftEnd(), RightEnd());
  AimStraightAt(*turn_.break_at);
  mTargetPocket = mStrikerPosition.x < 0 ? Corner::kBottomRight : Corner::kBottomLeft;
  return true;
}

bool ShotSearch::QueenFirstStage() {
  if (!turn_.queen_first || turn_.cover_pending) return false;
  if (!TargetpQueenHasToPotFirst()) AimStraightAt(men->position());
  return true;
}

bool ShotSearch::LastResort() {
  AimStraightAt(men->position());
  return true;
}

void ShotSearch::AimStraightAt(Vec2 point) {
  SettleSpot();
  mStrikerDirection = Towards(mStrikerPosition, point);
}

}  // namespace carrom
