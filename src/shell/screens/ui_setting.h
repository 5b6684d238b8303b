// The settings.
#pragma once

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

  void SoundMethod() { Switch(*view_._SfxToggle); }
  void VibrateMethod() { Switch(*view_._VibrationToggle); }
  void NotificationMethod() { Switch(*view_._NotificationToggle); }

  /// Starts the tutorial, on the first table.
  void HelpMethod();
  static void MoreGame();
  static void PrivacyPloicy();
  static void Feedbackmethod();

  static void PlayClickSound();

 private:
  void OnStart() override { startSoundMethod(); }
  void startSoundMethod() const;
  static void Switch(ToggleButton& toggle);

  View view_;
};

}  // namespace carrom
