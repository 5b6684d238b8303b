#include "shell/screens/ui_setting.h"

#include "match/tutorial_guide.h"
#include "shell/audio/audio_ref.h"
#include "shell/data/player_data_manager.h"
#include "shell/scene_names.h"
#include "shell/services/links.h"

namespace carrom {

void UISetting::show() {
  PlayClick();
  view_.Root->Open();
}

void UISetting::startSoundMethod() const {
  const DeviceData& settings = PlayerDataManager::pDeviceData();
  view_._SfxToggle->ChangeToggleUI(settings._IsSfxOn);
  view_._VibrationToggle->ChangeToggleUI(settings._ISVibrationOn);
  view_._NotificationToggle->ChangeToggleUI(settings._ISNotificationOn);
  view_._VersionNumber->text = ApplicationVersion();
}

void UISetting::Switch(bool DeviceData::*setting) {
  bool& is_on = PlayerDataManager::pDeviceData().*setting;
  is_on = !is_on;
  startSoundMethod();
  // Last, so that switching the sound off is silent.
  PlayClick();
}

void UISetting::HelpMethod() {
  PlayClick();
  TutorialGuide::Enter(scene::kTutorial);
}

void UISetting::MoreGame() {
  PlayClick();
  links::OpenDeveloperPage();
}

void UISetting::PrivacyPloicy() {
  PlayClick();
  links::OpenPrivacyPolicy();
}

void UISetting::Feedbackmethod() {
  PlayClick();
  links::OpenFeedbackMail();
}

}  // namespace carrom
