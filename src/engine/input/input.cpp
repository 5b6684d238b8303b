/*
 * Turns the host's reports into calls on controls, or into events when a touch begins on none. The
 * public reporting methods queue closures, and Deliver runs them in order once a frame, then
 * applies the latest position of each finger still down. A finger keeps its control from Begin to
 * End unless OfferDrag hands it to an ancestor. Callbacks may change the scene or the fingers, so
 * state is updated before they are called.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <ranges>

#include "engine/app.h"
#include "engine/scene/stage.h"

namespace engine {
namespace {

/// `control`'s touch area on the screen, given its box there.
Rect TouchArea(const Control& control, const Rect& bounds) {
  const Vec2 least = control.least_size * App::Current().canvas_scale();
  return Rect::Around(bounds.Centre(),
                      {std::max(bounds.Size().x, least.x), std::max(bounds.Size().y, least.y)});
}

Control* ControlAbove(const Control& control) {
  // Starting from the parent leaves `control` itself out, so the loops that call this climb a
  // level each time and come to an end.
  const Node* parent = control.node().parent();
  return parent != nullptr ? parent->GetInParents<Control>() : nullptr;
}

}  // namespace

void Input::TouchDown(std::int64_t id, Vec2 position) {
  queue_.emplace_back([=, this] { Begin(id, position); });
}

void Input::TouchMove(std::int64_t id, Vec2 position) {
  queue_.emplace_back([=, this] {
    // Just notes the position, so several moves in one frame merge into a single Move with the
    // last of them.
    if (Finger* finger = FindFinger(id)) finger->moving_to = position;
  });
}

void Input::TouchUp(std::int64_t id, Vec2 position) {
  queue_.emplace_back([=, this] { End(id, position); });
}

void Input::TurnWheel(Vec2 position, float notches_up) {
  queue_.emplace_back([=] {
    Control* control = ControlAt(position);
    while (control != nullptr && !control->OnWheel(notches_up)) control = ControlAbove(*control);
  });
}

void Input::PressKey(Key key) {
  queue_.emplace_back([=, this] { DeliverKey(key); });
}

void Input::TypeText(std::string utf8) {
  queue_.emplace_back([this, utf8 = std::move(utf8)] {
    if (WantsText()) focus_->OnText(utf8);
  });
}

void Input::CancelTouches() {
  queue_.clear();
  if (!fingers_.empty()) Log("touches cancelled");
  // The list is emptied before anyone is told, so a callback that asks IsPointerHeld gets false.
  for (const Finger& finger : std::exchange(fingers_, {})) {
    if (finger.control) finger.control->OnCancel();
    if (!finger.on_control) TouchesCancelled.Raise({finger.touch});
  }
}

void Input::Deliver() {
  pointer_movement_ = {};
  // Takes the whole queue first, so anything reported while these run waits for the next call.
  for (const auto& report : std::exchange(queue_, {})) report();
  // By index, since a control's answer may put another finger down.
  for (std::size_t i = 0; i < fingers_.size(); ++i) Move(fingers_[i]);  // NOLINT(modernize-loop-convert)
}

Control* Input::ControlAt(Vec2 position) { return ControlAt(position, BackToFront<Control>(Scene())); }

// Looks from front to back for a direct hit, remembering the frontmost near miss on the way. Say a
// button's box spans 100 to 140 and its touch area 80 to 160, and the touch is at 150. A panel
// behind from 0 to 300 contains the button's centre, 120, so the button wins; a tappable neighbour
// from 145 to 200 doesn't, so the neighbour wins.
Control* Input::ControlAt(Vec2 position, const std::vector<Placed<Control>>& controls) {
  Control* near_miss = nullptr;
  Vec2 near_miss_centre;
  for (const auto& [control, placement] : std::views::reverse(controls)) {
    const Rect bounds = placement.to_screen.Bounds(placement.area);
    // The clip test keeps parts that are scrolled out of view from being touched.
    if (bounds.IsEmpty() || !placement.clip.Contains(position)) continue;
    if (bounds.Contains(position)) {
      // A direct hit beats a near miss, unless what was hit is what the other one sits on.
      const bool sits_on_it =
          near_miss != nullptr && (!control->IsTappable() || bounds.Contains(near_miss_centre));
      return sits_on_it ? near_miss : control;
    }
    if (near_miss == nullptr && TouchArea(*control, bounds).Contains(position)) {
      near_miss = control;
      near_miss_centre = bounds.Centre();
    }
  }
  return near_miss;
}

// The pointer lasts until `fingers_` next grows or shrinks.
Input::Finger* Input::FindFinger(std::int64_t id) {
  const auto found = std::ranges::find(fingers_, id, [](const Finger& finger) { return finger.touch.id; });
  return found != fingers_.end() ? &*found : nullptr;
}

bool Input::IsHeld(const Control& control) const {
  return std::ranges::any_of(fingers_,
                             [&control](const Finger& finger) { return finger.control == &control; });
}

void Input::Begin(std::int64_t id, Vec2 position) {
  // A second report of an id that is already down is ignored.
  if (FindFinger(id) != nullptr) return;
  const Touch touch{id, position, position, position};
  Control* control = ControlAt(position);
  Log("touch on " + (control != nullptr ? control->node().name : "the scene"));
  if (control == nullptr) {
    fingers_.push_back({touch});
    return TouchesBegan.Raise({touch});
  }
  // A control answers to one finger at a time.
  const bool is_free = !IsHeld(*control);
  // A finger on a busy control is kept with a null control: it reaches neither the control nor the
  // scene's events until it lifts. It is stored before OnPress so that IsHeld is already true
  // there.
  fingers_.push_back({touch, true, is_free ? control : nullptr});
  if (is_free) control->OnPress(touch);
}

void Input::Move(Finger& finger) {
  const Vec2 position = std::exchange(finger.moving_to, std::nullopt).value_or(finger.touch.position);
  if (position == finger.touch.position) return;
  finger.touch.previous = std::exchange(finger.touch.position, position);
  // New fingers go to the back and erasing keeps the order, so the front one is the oldest.
  if (&finger == &fingers_.front()) pointer_movement_ += position - finger.touch.previous;

  if (!finger.on_control) return TouchesMoved.Raise({finger.touch});
  if (!finger.control || !finger.control->IsLive()) return;
  OfferDrag(finger);
  finger.control->OnDrag(finger.touch);
}

void Input::OfferDrag(Finger& finger) {
  // In design pixels, so a drag needs the same travel at any scale: 30 screen pixels at a scale of
  // 2 count as 15.
  const Vec2 travelled = (finger.touch.position - finger.touch.start) / App::Current().canvas_scale();
  Control* taker = finger.control.Get();
  while (taker != nullptr && !taker->TakesDrag(travelled)) taker = ControlAbove(*taker);
  // When the present holder is the first to want the drag, it is held by this very finger and
  // nothing changes hands.
  if (taker == nullptr || IsHeld(*taker)) return;
  // The finger points to the taker before the old control hears of the loss. The taker then gets
  // OnPress, and the OnDrag in Move follows.
  std::exchange(finger.control, taker)->OnCancel();
  taker->OnPress(finger.touch);
}

void Input::End(std::int64_t id, Vec2 position) {
  if (Finger* moving = FindFinger(id)) {
    // Applies the final position now, since the finger will be gone when Deliver moves the rest.
    moving->moving_to = position;
    Move(*moving);
  }
  // Looked up again because callbacks in Move may have changed the list.
  const Finger* found = FindFinger(id);
  if (found == nullptr) return;
  // Copied and erased before the callbacks, which then find the finger already lifted.
  const Finger finger = *found;
  fingers_.erase(fingers_.begin() + (found - fingers_.data()));

  if (!finger.on_control) return TouchesEnded.Raise({finger.touch});
  if (!finger.control) return;
  if (!finger.control->IsLive()) return finger.control->OnCancel();
  // A control that has been covered since the press is no longer under the finger.
  finger.control->OnRelease(finger.touch, finger.control == ControlAt(position));
}

void Input::DeliverKey(Key key) {
  // The back key goes on to the listeners below even when a text receiver has had it.
  if (WantsText()) focus_->OnKey(key);
  if (key != Key::kBack) return;
  const auto listeners = BackToFront<BackKey>(Scene());
  if (listeners.empty()) return;
  const BackKey& topmost = *listeners.back().component;
  // A copy, since what it does may replace it.
  if (const auto action = topmost.action; action && !Scene().IsLeaving(topmost.node())) action();
}

}  // namespace engine
