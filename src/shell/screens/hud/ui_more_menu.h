// The small menu of a match, and the way out of one.
#pragma once

#include "shell/ui/popup.h"

namespace carrom {

/// The menu closes at any touch outside a control. Leaving a match is confirmed first.
class UIMoreMenu final : public Component {
 public:
  struct View {
    Handle<Animator> Root;  ///< The menu, hidden at first, with the clips "In" and "Out".
    Handle<Label> sound_caption;
    Handle<Popup> LeavePopupBg;
  };

  explicit UIMoreMenu(View view) : view_(std::move(view)) {}

  void Show();
  /// Opens the menu, or closes it when it is open.
  void MenuAnimIn();
  void Hide();
  void ToggleSound();
  /// Asks whether to leave.
  void DeviceBackmethod();
  /// Leaves; against the computer that is a loss.
  void OnConfirm();

 private:
  void OnCreate() override;
  bool IsOpen() const { return view_.Root->node().IsActive() && !IsPending(&UIMoreMenu::AA); }
  void ShowSoundSetting();
  void AA() { view_.Root->node().Hide(); }

  View view_;
};

}  // namespace carrom
