/*
 * Opens and closes the match's menu and leads through a popup to the home scene. While the closing
 * clip plays the root is still active, and the pending call to AA is what tells IsOpen that the
 * menu is already closing.
 */
#include "shell/screens/hud/ui_more_menu.h"

#include "engine/input/input.h"
#include "match/controller/game_manager.h"
#include "shell/audio/audio_ref.h"
#include "shell/data/player_data_manager.h"
#include "shell/services/ads_manager.h"

namespace carrom {

void UIMoreMenu::OnCreate() {
  Listen(App::Current().input().TouchesBegan, &UIMoreMenu::Hide);
  Listen(Match().GameOverEvent, [this] {
    Hide();
    view_.LeavePopupBg->Close();
  });
}

void UIMoreMenu::Show() {
  // A hide left over from closing would otherwise take away the menu just reopened.
  Cancel(&UIMoreMenu::AA);
  ShowSoundSetting();
  view_.Root->node().Show();
}

void UIMoreMenu::MenuAnimIn() {
  if (IsOpen()) return Hide();
  Show();
  PlaySound("MenuIn");
  view_.Root->SetTrigger("In");
}

void UIMoreMenu::Hide() {
  constexpr float kCloseSeconds = 0.2f;
  if (!IsOpen()) return;
  PlaySound("MenuOut");
  view_.Root->SetTrigger("Out");
  After(kCloseSeconds, &UIMoreMenu::AA);
}

void UIMoreMenu::ToggleSound() {
  bool& on = PlayerDataManager::pDeviceData()._IsSfxOn;
  on = !on;
  PlayClick();
  ShowSoundSetting();
}

void UIMoreMenu::ShowSoundSetting() {
  view_.sound_caption->text = PlayerDataManager::pDeviceData()._IsSfxOn ? "Sound on" : "Sound off";
}

void UIMoreMenu::DeviceBackmethod() {
  // From here on the result screen is the way out.
  if (Match().mIsGameOver) return;
  // Hides the menu at once, without the clip and sound of Hide.
  AA();
  view_.LeavePopupBg->Open();
}

void UIMoreMenu::OnConfirm() {
  // A second press while a scene loads must not leave the room again.
  if (Scene().IsLoading()) return;
  Match().LeaveRoom();
  Scene().Load(scene::kHome);
  if (!AdsManager::Instance) return;
  AdsManager::Instance->hideBanner();
  AdsManager::Instance->ShowAllInterstial();
}

}  // namespace carrom
