// What on the canvas takes touches and keys.
#pragma once

#include <functional>
#include <string_view>

#include "engine/graphics/placement.h"
#include "engine/input/touch.h"
#include "engine/scene/component.h"

namespace engine {

/// Takes the touches that begin in its node's box, if nothing that is drawn later takes them. As it
/// stands it only keeps them from what lies under it; buttons and scroll views build on it.
class Control : public Component {
 public:
  /// The touch area is at least this large, in design pixels, even where the box is smaller. A touch inside
  /// a neighbour's box still goes to the neighbour.
  Vec2 least_size;

  /// Whether a tap would do something now.
  virtual bool IsTappable() const { return false; }

 private:
  friend class Input;

  virtual void OnPress(const Touch& /*touch*/) {}
  virtual void OnDrag(const Touch& /*touch*/) {}
  /// The finger was lifted, `inside` the touch area or not.
  virtual void OnRelease(const Touch& /*touch*/, bool /*inside*/) {}
  /// The touch was lost, or taken over by a control further up the tree.
  virtual void OnCancel() {}
  /// Whether to take over a touch that began on a control below this one and has travelled so far.
  virtual bool TakesDrag(Vec2 /*design_pixels*/) const { return false; }
  /// The mouse wheel turned over this control or one below it; returns whether that was of use.
  virtual bool OnWheel(float /*notches_up*/) { return false; }
};

/// Answers the back key. Of all that are shown only the one drawn last hears it, so a popup that has one
/// keeps the key from the screen under it, even if its action is empty.
class BackKey final : public Component {
 public:
  explicit BackKey(std::function<void()> action = {}) : action(std::move(action)) {}

  std::function<void()> action;
};

enum class Key { kBack, kBackspace, kEnter };

/// What typing goes to while it has the focus.
class TextReceiver : public Control {
 private:
  friend class Input;

  virtual void OnText(std::string_view utf8) = 0;
  virtual void OnKey(Key key) = 0;
};

}  // namespace engine
