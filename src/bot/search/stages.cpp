// The stages that cut a piece into an open pocket: directly, through one piece, and through two.
#include "bot/search/shot_search.h"

namespace carrom {
namespace {

// The bands of a piece's distance from its pocket.
constexpr float kClose = 1;
constexpr float kFairlyClose = 1.5f;
constexpr float kMiddling = 2;

/// Whether the ghost point of a piece stands off it as usual. If not it lies on its rim, for a fuller hit.
bool WantsGap(Vec2 piece, Vec2 pocket, Corner corner) {
  const float distance = Distance(piece, pocket);
  const bool below = piece.y < pocket.y;
  if (distance <= kClose) return below && IsTop(corner);
  if (distance <= kFairlyClose && below) return true;
  if (distance <= kFairlyClose && piece.y > pocket.y && IsTop(corner)) return false;

  const bool along_side_cushion = (corner == Corner::kBottomRight && piece.x > pocket.x) ||
                                  (corner == Corner::kBottomLeft && piece.x < pocket.x);
  return distance > kMiddling || !along_side_cushion;
}

}  // namespace

std::vector<const CarromMen*> ShotSearch::FindNearestCarromMenToPot() const {
  std::vector<const CarromMen*> SortingOrederBot = turn_.mBotPucks;
  std::ranges::stable_sort(SortingOrederBot, {}, [this](const CarromMen* piece) {
    const Vec2 centre = piece->position();
    return Distance(centre, table_.Pocket(table_.FindNearestPocketTarget(centre)));
  });
  return SortingOrederBot;
}

bool ShotSearch::AnyPiece(bool (ShotSearch::*attempt)(const CarromMen&)) {
  return std::ranges::any_of(FindNearestCarromMenToPot(),
                             [&](const CarromMen* piece) { return (this->*attempt)(*piece); });
}

bool ShotSearch::GhostBallStage() {
  // With at most one other piece left, only the queen will do.
  const std::vector<const CarromMen*>& pieces = turn_.mBotPucks;
  if (pieces.size() <= 2 && std::ranges::count(pieces, turn_.queen) > 0) return TryGhostBall(*turn_.queen);
  return AnyPiece(&ShotSearch::TryGhostBall);
}

bool ShotSearch::TryCut(const CarromMen& piece, const PocketChoice& choice) {
  const PocketPath path = ChoosePocket(piece, choice);
  return path.open && TargetPositionused(*path.open);
}

bool ShotSearch::TargetPositionused(const Probe& probe) {
  const float gap = WantsGap(TargetCentre(), TargetPocket(), mTargetPocket) ? table_.gauge.HexaScale : 0;
  m_Bot.MoveTo(mStrikerPosition);
  return ShiftAngleBotPositionIfColliding(probe.GhostPoint(gap));
}

bool ShotSearch::ShiftAngleBotPositionIfColliding(Vec2 ghost_point) {
  m_Bot.Nudge(SideTowardsMiddle(m_Bot.position().x));
  const Vec2 spot = m_Bot.ShiftBotPositionIfColliding();
  return table_.gauge.TargetPointPositionRaycast(spot, ghost_point, *mTargetCarromMen) &&
         Take(spot, Towards(spot, ghost_point));
}

bool ShotSearch::TryOneObject(const CarromMen& piece) {
  const PocketPath path = ChoosePocket(piece, kOneObjectChoice);
  return path.open && StrikerToTargetOneObject(*path.open);
}

bool ShotSearch::StrikerToTargetOneObject(const Probe& probe) {
  m_Bot.MoveTo(mStrikerPosition);
  return ShiftAngleOneBotPositionIfColliding(probe.GhostPoint(table_.gauge.HexaScale));
}

bool ShotSearch::ShiftAngleOneBotPositionIfColliding(Vec2 ghost_point) {
  const float inwards = SideTowardsMiddle(m_Bot.position().x);
  const bool prefer_left = mTargetPocket == Corner::kBottomLeft || mTargetPocket == Corner::kTopRight;
  // Counted, because a crowded baseline can push the marker back the way it came.
  const int most_nudges = static_cast<int>(RightEnd() / m_Bot.Stride(Marker::kNudgeSpeed)) + 1;

  for (int nudge = 0; nudge < most_nudges && m_Bot.position().x * inwards <= 0; ++nudge) {
    m_Bot.Nudge(inwards);
    const Vec2 spot = m_Bot.ShiftBotPositionIfColliding();
    if (!table_.gauge.strikerOneTargetBothRaycast(spot, ghost_point)) return false;
    if (Take(spot, strikeronetargetanglebothclear(table_.gauge, spot, ghost_point, prefer_left))) return true;
  }
  return false;
}

bool ShotSearch::TryTwoObject(const CarromMen& piece) {
  const PocketPath path = ChoosePocket(piece, kTwoObjectChoice);
  if (!path.open) return false;
  SettleSpot();
  return Take(mStrikerPosition, StrikerToTargetTwoObject(table_.gauge, mStrikerPosition, *path.open));
}

}  // namespace carrom
