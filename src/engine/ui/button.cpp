#include "engine/ui/button.h"

#include "engine/app.h"
#include "engine/scene/stage.h"

namespace engine {

void Button::SetInteractable(bool interactable) {
  interactable_ = interactable;
  SetPressed(pressed_);
}

void Button::OnPress(const Touch&) { SetPressed(true); }

void Button::OnRelease(const Touch&, bool inside) {
  const bool clicked = pressed_ && inside;
  SetPressed(false);
  // Once a click has asked for another scene, this one takes no more.
  if (!clicked || Scene().IsLeaving(node())) return;
  Log("click on " + node().name);
  Clicked.Raise();
}

void Button::SetPressed(bool pressed) {
  pressed_ = pressed && interactable_;
  const Look look = !interactable_ ? Look::kDisabled : pressed_ ? Look::kPressed : Look::kNormal;
  if (std::exchange(look_, look) != look) LookChanged.Raise(look);
}

}  // namespace engine
