/*
 * Places dots step by step along a direction, and draws them with sizes that change in order and a
 * fade beyond the clear length.
 */
#include "match/striker/dotted_line.h"

namespace carrom {

void DottedLine::DrawDottedLine(Vec2 start, Vec2 end, Vec2 direction, float clear) {
  ResetLine();
  start_ = start;
  clear_ = clear;
  const Vec2 step = Normalized(direction) * style_.Delta;
  // A zero step would keep the loop below from ever ending.
  if (step == Vec2{}) return;
  // The point moves before it is stored: an offset of 0.6, a step of 1 and an end at 2 give dots
  // at 1.6 and 2.6, the last one past the end.
  for (Vec2 point = start + direction * _StartPositionOfsset;
       Distance(start, point) < Distance(start, end);) {
    positions_.push_back(point += step);
  }
}

void DottedLine::ResetStartPositionOffset() {
  _StartPositionOfsset = style_.start_offset;
  ResetLine();
}

void DottedLine::Draw(const Placement& placement, DrawList& list) const {
  constexpr float kFadeLength = 0.45f;
  constexpr float kFaintest = 0.3f;
  constexpr Rect kUpright{{0, 1}, {1, 0}};
  for (std::size_t i = 0; i < positions_.size(); ++i) {
    const float size = style_.Size * (1 - style_._MinSizeFactor * i / positions_.size());
    const float opacity =
        Lerp(1, kFaintest, Clamp01((Distance(start_, positions_[i]) - clear_) / kFadeLength));
    DrawPatch(placement, style_.Dot, Rect::Around(positions_[i], {size, size}), kUpright, list,
              kWhite.WithAlpha(opacity));
  }
}

}  // namespace carrom
