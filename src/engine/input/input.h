// From the host's raw input to controls and the game.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/input/control.h"
#include "engine/input/touch.h"

namespace engine {

/// Queues what the host reports and delivers it at the start of the next frame. A touch that begins on a
/// control belongs to it; every other touch is announced through the events.
class Input {
 public:
  // For the host, in screen pixels.
  void TouchDown(std::int64_t id, Vec2 position);
  void TouchMove(std::int64_t id, Vec2 position);
  void TouchUp(std::int64_t id, Vec2 position);
  void TurnWheel(Vec2 position, float notches_up);
  void PressKey(Key key);
  void TypeText(std::string utf8);
  /// Drops every touch at once, queued ones too: nothing is clicked or fired.
  void CancelTouches();
  /// Whether the host should gather typed text.
  bool WantsText() const { return focus_ && focus_->IsLive(); }

  // For the game. Each event carries the touches that it is about; a finger moves at most once a frame.
  Event<const Touches&> TouchesBegan;
  Event<const Touches&> TouchesMoved;
  Event<const Touches&> TouchesEnded;
  Event<const Touches&> TouchesCancelled;

  /// A finger is down anywhere, on a control or not.
  bool IsPointerHeld() const { return !fingers_.empty(); }
  /// How far the oldest finger has moved in this frame, in screen pixels.
  Vec2 PointerMovement() const { return pointer_movement_; }

  /// The control that a touch at `position` would begin on; null when it would reach the game.
  static Control* ControlAt(Vec2 position);
  /// The same among `controls`, from `BackToFront`, for a caller with many places to try.
  static Control* ControlAt(Vec2 position, const std::vector<Placed<Control>>& controls);
  /// Sends typing to `receiver`, or nowhere.
  void SetFocus(Handle<TextReceiver> receiver) { focus_ = std::move(receiver); }
  bool HasFocus(const TextReceiver& receiver) const { return focus_ == &receiver; }

 private:
  friend class App;

  struct Finger {
    Touch touch;
    bool on_control = false;
    Handle<Control> control;
    std::optional<Vec2> moving_to;
  };

  void Deliver();
  Finger* FindFinger(std::int64_t id);
  void Begin(std::int64_t id, Vec2 position);
  void Move(Finger& finger);
  void End(std::int64_t id, Vec2 position);
  void OfferDrag(Finger& finger);
  bool IsHeld(const Control& control) const;
  void DeliverKey(Key key);

  std::vector<std::function<void()>> queue_;
  std::vector<Finger> fingers_;
  Vec2 pointer_movement_;
  Handle<TextReceiver> focus_;
};

}  // namespace engine
