// Things to tap.
#pragma once

#include <functional>

#include "engine/core/event.h"
#include "engine/input/control.h"

namespace engine {

/// Clicks when a finger that came down on it is lifted on it. It is known by its node's name.
class Button : public Control {
 public:
  enum class Look { kNormal, kPressed, kDisabled };

  Event<> Clicked;
  /// For whatever draws the button.
  Event<Look> LookChanged;

  /// Has each click call `method` of `owner` with `args`, for as long as `owner` lives.
  template <class Owner, class Base, class... Params, class... Args>
  Button& OnClick(Owner& owner, void (Base::*method)(Params...), Args... args) {
    Clicked.Subscribe(owner, [&owner, method, args...] { (owner.*method)(args...); });
    return *this;
  }
  Button& OnClick(std::function<void()> action) {
    Clicked.Subscribe(*this, std::move(action));
    return *this;
  }

  /// A button that is not interactable looks it, and swallows touches.
  void SetInteractable(bool interactable);
  bool IsTappable() const override { return interactable_; }

 private:
  void OnPress(const Touch& touch) override;
  void OnRelease(const Touch& touch, bool inside) override;
  void OnCancel() override { SetPressed(false); }
  void OnDisable() override { SetPressed(false); }
  void SetPressed(bool pressed);

  bool interactable_ = true;
  bool pressed_ = false;
  Look look_ = Look::kNormal;
};

/// A button that is on or off, and changes at each click.
class Toggle final : public Button {
 public:
  Toggle() {
    OnClick([this] { SetOn(!on_); });
  }

  Event<bool> Changed;

  bool IsOn() const { return on_; }
  void SetOn(bool on) {
    if (std::exchange(on_, on) != on) Changed.Raise(on);
  }

 private:
  bool on_ = false;
};

}  // namespace engine
