/*
 * Steps a disc along the baseline, held within its ends, until it lies on no piece.
 */
#include "bot/search/marker.h"

#include "bot/search/masks.h"

namespace carrom {

bool OverlapsAPiece(Vec2 spot, float radius) {
  return !Physics().OverlapCircleAll(spot, radius, kPieceLayers).empty();
}

float Marker::Stride(float speed) const {
  return std::min(speed * std::max(DeltaTime(), kStepSeconds), (baseline_._Max - baseline_._Min) / 2);
}

bool Marker::MoveTo(Vec2 spot) {
  position_ = {std::clamp(spot.x, baseline_._Min, baseline_._Max), spot.y};
  // Exact comparison works here because clamp returns the bound itself.
  return position_.x == baseline_._Min || position_.x == baseline_._Max;
}

Vec2 Marker::ShiftBotPositionIfColliding() {
  const float inwards = SideTowardsMiddle(position_.x);
  if (IsOverlappingToCarromMenAI() && !WalkUntilFree(inwards)) WalkUntilFree(-inwards);
  return position_;
}

Vec2 Marker::SettleAt(Vec2 spot) {
  MoveTo(spot);
  return ShiftBotPositionIfColliding();
}

bool Marker::WalkUntilFree(float side) {
  const Vec2 start = position_;
  for (bool at_end = false; !at_end;) {
    at_end = Nudge(side);
    // Tested after the move, so the end spot is tried too before the walk gives up.
    if (!IsOverlappingToCarromMenAI()) return true;
  }
  // Back to the start, so that a walk the other way begins there.
  position_ = start;
  return false;
}

}  // namespace carrom
