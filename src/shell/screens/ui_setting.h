// The settings.
#pragma once

#include "shell/data/records.h"
#include "shell/ui/popup.h"
#include "shell/ui/widgets.h"

namespace carrom {

/// Switches sound, vibration and notifications, starts the tutorial and opens the outside links.
class UISetting final : public Component {
 public:
  struct View {
    Handle<Popup> Root;
    Handle<ToggleButton> _SfxToggle;
    Handle<ToggleButton> _VibrationToggle;
    Handle<ToggleButton> _NotificationToggle;
    Handle<Label> _VersionNumber;
  };

  explicit UISetting(View view) : view_(std::move(view)) {}

  void show();
  void hide() { view_.Root->Close(); }

  void SoundMethod() { Switch(&DeviceData::_IsSfxOn); }
  void VibrateMethod() { Switch(&DeviceData::_ISVibrationOn); }
  void NotificationMethod() { Switch(&DeviceData::_ISNotificationOn); }

  /// Starts the tutorial, on the first table.
  void HelpMethod();
  void MoreGame();
  void PrivacyPloicy();
  void Feedbackmethod();

 private:
  void OnStart() override { startSoundMethod(); }
  void startSoundMethod() const;
  void Switch(bool DeviceData::*setting);

  View view_;
};

}  // namespace carrom
