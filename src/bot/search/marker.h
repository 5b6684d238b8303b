// The striker's invisible stand-in, with which the search tries out spots.
#pragma once

#include "shell/data/min_max.h"
#include "shell/prelude.h"

namespace carrom {

/// Whether a disc of `radius` at `spot` would lie on a piece.
bool OverlapsAPiece(Vec2 spot, float radius);

/// Along the baseline, towards its middle: -1 or 1.
constexpr float SideTowardsMiddle(float x) { return x >= 0 ? -1.f : 1.f; }

/// A disc of the striker's size that never leaves the baseline.
class Marker {
 public:
  /// How fast the marker, and the striker, are nudged along, in units a second.
  static constexpr float kNudgeSpeed = 5;

  Marker(MinMax baseline, float radius) : baseline_(baseline), radius_(radius) {}

  Vec2 position() const { return position_; }

  /// How far it gets in this frame at `speed`: something even when time stands still, so that every walk
  /// ends, and at most half of the baseline.
  float Stride(float speed) const;
  /// Goes to `spot`, or to the end of the baseline that it lies beyond. True when it is then at an end.
  bool MoveTo(Vec2 spot);
  /// One nudge to the left (-1) or the right (1). True when it is then at an end.
  bool Nudge(float side) { return MoveTo(position_ + Vec2{side * Stride(kNudgeSpeed), 0}); }

  bool IsOverlappingToCarromMenAI() const { return OverlapsAPiece(position_, radius_); }
  /// Walks to the first free spot in the direction of the middle, or failing that in the other; it stays
  /// where it is when the whole baseline is taken. Returns its position.
  Vec2 ShiftBotPositionIfColliding();
  /// Goes to `spot`, and from there off the pieces.
  Vec2 SettleAt(Vec2 spot);

 private:
  bool WalkUntilFree(float side);

  MinMax baseline_;
  float radius_;
  Vec2 position_;
};

}  // namespace carrom
