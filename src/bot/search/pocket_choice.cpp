// Which pocket a stage tries for a piece, and from which end of the baseline.
#include "bot/search/shot_search.h"

namespace carrom {
namespace {

/// A piece that lies this far below the baseline is played down the board, though a top pocket be nearer.
constexpr float kLowPiece = 0.5f;
/// How far from the middle of the board's width a piece counts as an inner one.
constexpr float kInnerBand = 1;
/// The sine of the angle by which a piece must lie left of the bottom right pocket to count as left of it.
constexpr double kBottomRightLean = -0.1;

}  // namespace

Corner BotTable::FindNearestPocketTarget(Vec2 point) const {
  const auto nearest =
      std::ranges::min_element(mPockets, {}, [&](Vec2 pocket) { return Distance(pocket, point); });
  return static_cast<Corner>(nearest - mPockets.begin());
}

ShotSearch::PocketPath ShotSearch::ChoosePocket(const CarromMen& piece, const PocketChoice& choice) {
  mTargetCarromMen = &piece;
  mTargetPocket = table_.FindNearestPocketTarget(TargetCentre());
  if (!IsTop(mTargetPocket)) {
    mStrikerPosition.x = LiesLeftOfPocket() ? LeftEnd() : RightEnd();
  } else if (TargetCentre().y <= striker_.y - kLowPiece) {
    TurnToBottomPocket(choice);
  } else {
    StandForTopPocket(choice.for_outer_piece);
  }

  const float length =
      choice.looks_beyond_pocket ? kAcrossTheBoard : Distance(TargetCentre(), TargetPocket());
  PocketPath path{.lanes = table_.gauge.PocketLanes(*mTargetCarromMen, TargetPocket(), length), .open = {}};
  if (path.lanes.AreOpenFor(*mTargetCarromMen)) path.open = ProbeThrough(TargetPocket(), *mTargetCarromMen);
  return path;
}

bool ShotSearch::LiesLeftOfPocket() const {
  const float lean = Towards(TargetPocket(), TargetCentre()).x;
  return lean <= (mTargetPocket == Corner::kBottomRight ? kBottomRightLean : 0);
}

void ShotSearch::StandForTopPocket(Stand for_outer_piece) {
  const bool left = mTargetPocket == Corner::kTopLeft;
  const float towards_pocket = left ? -TargetCentre().x : TargetCentre().x;
  const bool inner = 0 <= towards_pocket && towards_pocket <= kInnerBand;

  const Stand stand = inner ? Stand::kFarEnd : for_outer_piece;
  if (stand == Stand::kMiddle) mStrikerPosition.x = 0;
  if (stand == Stand::kFarEnd) mStrikerPosition.x = left ? RightEnd() : LeftEnd();
}

void ShotSearch::TurnToBottomPocket(const PocketChoice& choice) {
  const bool left = mTargetPocket == Corner::kTopLeft;
  const float x = TargetCentre().x;
  mTargetPocket = left ? Corner::kBottomLeft : Corner::kBottomRight;
  mStrikerPosition.x = x <= (left ? LeftEnd() : RightEnd()) ? LeftEnd() : RightEnd();

  const std::optional<Probe> probe = ProbeThrough(TargetPocket(), *mTargetCarromMen);
  if (!probe) return;
  if (probe->piece->_CarromMenType == CarromMenType::BLACK) mTargetCarromMen = probe->piece;
  if (probe->piece->_CarromMenType != CarromMenType::WHITE) return;

  // A white piece guards that pocket: go across the board, or from beyond the baseline's end back to the top.
  const bool beyond_baseline = left ? x < LeftEnd() : x > RightEnd();
  if (beyond_baseline) {
    mTargetPocket = left ? Corner::kTopLeft : Corner::kTopRight;
    mStrikerPosition.x = left ? RightEnd() : LeftEnd();
  } else {
    mTargetPocket = left ? Corner::kBottomRight : Corner::kBottomLeft;
    if (left && choice.crosses_from_left) mStrikerPosition.x = LeftEnd();
  }
}

}  // namespace carrom
