/*
 * Fills the settings popup when its component starts and carries out its buttons. The switches
 * meet the stored device settings in `SettingOf`, which returns a reference into the shared device
 * data, so one lookup serves both the first drawing and the flip on a press. Help and the outside
 * links click before they act, while `Switch` clicks after it.
 */
#include "shell/screens/ui_setting.h"

#include "match/tutorial_guide.h"
#include "shell/audio/audio_ref.h"
#include "shell/data/player_data_manager.h"
#include "shell/scene_names.h"
#include "shell/services/links.h"

namespace carrom {
namespace {

/// The setting of one of the three switches.
bool& SettingOf(const ToggleButton& toggle) {
  DeviceData& settings = PlayerDataManager::pDeviceData();
  if (toggle._ToggleType == SettingToggleType::SFX) return settings._IsSfxOn;
  if (toggle._ToggleType == SettingToggleType::Vibration) return settings._ISVibrationOn;
  // Whatever is neither sound nor vibration lands here, so a fourth kind of switch would need a
  // test of its own above.
  return settings._ISNotificationOn;
}

}  // namespace

void UISetting::PlayClickSound() { PlayClick(); }

void UISetting::show() {
  PlayClickSound();
  view_.Root->Open();
}

void UISetting::startSoundMethod() const {
  for (const Handle<ToggleButton>& toggle :
       {view_._SfxToggle, view_._VibrationToggle, view_._NotificationToggle})
    toggle->CheckChangeToggleUI(SettingOf(*toggle));
  view_._VersionNumber->text = ApplicationVersion();
}

void UISetting::Switch(ToggleButton& toggle) {
  bool& is_on = SettingOf(toggle);
  is_on = !is_on;
  toggle.ChangeToggleUI(is_on);
  // Last, so that switching the sound off is silent.
  PlayClickSound();
}

void UISetting::HelpMethod() {
  PlayClickSound();
  TutorialGuide::Enter(scene::kTutorial);
}

void UISetting::MoreGame() {
  PlayClickSound();
  links::OpenDeveloperPage();
}

void UISetting::PrivacyPloicy() {
  PlayClickSound();
  links::OpenPrivacyPolicy();
}

void UISetting::Feedbackmethod() {
  PlayClickSound();
  links::OpenFeedbackMail();
}

}  // namespace carrom
