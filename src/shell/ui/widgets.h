// Small behaviours that screens share.
#pragma once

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
