// Small behaviours that screens share.
#pragma once

#include "engine/core/utf8.h"
#include "engine/ui/scroll_view.h"
#include "shell/prelude.h"

namespace carrom {

/// Plays its animation whenever it is shown.
using OnEnableAnimation = PlayWhileShown;

/// Takes the scroll view on its node back to the start whenever it is shown.
class OnEnableScrollPos final : public Component {
 private:
  void OnEnable() override { node().Get<ScrollView>()->SetOffset(0); }
};

/// Draws a line under the characters from `underlineStart` up to `underlineEnd` of the label on its node.
class Underline final : public Component {
 public:
  Underline(std::size_t start, std::size_t end) : underlineStart(start), underlineEnd(end) {}

 private:
  void OnStart() override {
    Label& label = *node().Get<Label>();
    label.style.underline_from = CleanText(label.text, underlineStart).size();
    label.style.underline_to = CleanText(label.text, underlineEnd).size();
  }

  std::size_t underlineStart;
  std::size_t underlineEnd;
};

enum class SettingToggleType { Music, SFX, IgnoreChatMessage, Vibration, Notification };

/// The on and the off look of one setting.
class ToggleButton final : public Component {
 public:
  ToggleButton(SettingToggleType type, Handle<Node> on, Handle<Node> off)
      : _ToggleType(type), mOnToggle(std::move(on)), mOffToggle(std::move(off)) {}

  const SettingToggleType _ToggleType;

  void ChangeToggleUI(bool value) {
    mOnToggle->SetActive(value);
    mOffToggle->SetActive(!value);
  }
  void CheckChangeToggleUI(bool value) { ChangeToggleUI(value); }

 private:
  Handle<Node> mOnToggle;
  Handle<Node> mOffToggle;
};

}  // namespace carrom
