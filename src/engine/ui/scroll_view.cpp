/*
 * Moves a node along one axis by finger or wheel. While it is held, drags shift the offset and
 * updates measure the speed; once let go, `Glide`, unless switched off, spends that speed and
 * pulls back what lies past an end. The offset changes only in `MoveBy`, which places the content
 * to match.
 */
#include "engine/ui/scroll_view.h"

#include "engine/app.h"

namespace engine {
namespace {

constexpr float kFriction = 3.5f;  // the share of its speed that a glide loses in a second

}  // namespace

ScrollView::ScrollView(Axis axis, Node& content, float length) : axis_(axis), content_(content) {
  const Vec2 across = Vec2{1, 1} - OnAxis(1);
  content.box = {.size = OnAxis(length), .anchor = across / 2, .stretch = across, .pivot = across / 2};
}

void ScrollView::SetLength(float length) {
  content_->box.size = OnAxis(length);
  // Shrinking can leave the offset past the new end: at 500 with a new maximum of 300, it moves
  // back by 200.
  MoveBy(-Overrun());
}

void ScrollView::SetOffset(float offset) {
  velocity_ = 0;
  MoveBy(offset - offset_);
}

float ScrollView::MaxOffset() const { return std::max(0.f, Along(content_->Size() - node().Size())); }

void ScrollView::MoveBy(float distance) {
  offset_ += distance;
  content_->SetPosition(OnAxis(-offset_));
}

void ScrollView::OnUpdate() {
  const float seconds = Time().real_delta;
  if (held_ && seconds > 0) {
    constexpr float kSmoothing = 25;
    velocity_ = Lerp(velocity_, (offset_ - last_offset_) / seconds, Clamp01(kSmoothing * seconds));
  } else if (glides) {
    Glide(seconds);
  }
  last_offset_ = offset_;
}

void ScrollView::Glide(float seconds) {
  constexpr float kSpring = 14;
  constexpr float kBrake = 30;
  constexpr float kRestSpeed = 8;
  constexpr float kRestOverrun = 0.5f;
  const float overrun = Overrun();
  velocity_ *= std::exp(-(overrun != 0 ? kBrake : kFriction) * seconds);
  if (std::abs(velocity_) < kRestSpeed) velocity_ = 0;
  // Close to the end it takes the whole rest, since a share of it would never quite arrive.
  const float pull = std::abs(overrun) < kRestOverrun ? overrun : overrun * Clamp01(kSpring * seconds);
  MoveBy(velocity_ * seconds - pull);
}

void ScrollView::OnPress(const Touch&) {
  held_ = true;
  velocity_ = 0;
}

void ScrollView::OnDrag(const Touch& touch) {
  constexpr float kGivePastTheEnd = 0.35f;
  if (!std::exchange(dragging_, true)) DragBegan.Raise();
  // Told before the move, so that a listener sees where the drag set out from.
  Dragged.Raise();
  const float distance = Along(touch.previous - touch.position) / App::Current().canvas_scale();
  // Only the part past an end is damped: at 290 of 300, a drag of 30 moves 10 + 20 * 0.35 = 17.
  // The bounds take in the current offset, so that a drag back from past the end counts in full.
  const float to_the_end =
      std::clamp(offset_ + distance, std::min(offset_, 0.f), std::max(offset_, MaxOffset())) - offset_;
  MoveBy(to_the_end + (distance - to_the_end) * kGivePastTheEnd);
}

void ScrollView::OnCancel() {
  held_ = false;
  if (std::exchange(dragging_, false)) DragEnded.Raise();
}

bool ScrollView::TakesDrag(Vec2 travelled) const {
  constexpr float kSlop = 20;
  return std::abs(Along(travelled)) > kSlop;
}

bool ScrollView::OnWheel(float notches_up) {
  constexpr float kNotchLength = 220;
  // A speed v glides about v / kFriction in all, so this adds about one notch length of travel for
  // each notch.
  if (glides) velocity_ -= notches_up * kNotchLength * kFriction;
  WheelTurned.Raise(notches_up);
  return true;
}

}  // namespace engine
