#include "shell/screens/ui_game_mode.h"

#include "shell/audio/audio_ref.h"
#include "shell/ui/generic_popup.h"

namespace carrom {

void UIGameMode::OnCreate() {
  if (!Instance) Instance = this;
}

void UIGameMode::PlayWithFriend() {
  constexpr float kTurnOverSeconds = 0.75f;
  PlayClick();
  view_.MiddleCenter->SetFlag("Check", true);
  After(kTurnOverSeconds, &UIGameMode::AA);
}

void UIGameMode::PlayClassisOffAnim() {
  constexpr float kPressSeconds = 0.1f;
  PlayClick();
  ClosePassAndPlay();
  After(kPressSeconds, &UIGameMode::BB);
}

void UIGameMode::ClosePassAndPlay() {
  Cancel(&UIGameMode::AA);
  view_.MiddleCenter->SetFlag("Check", false);
}

void UIGameMode::DataSelectedFooter(int no) {
  PlayClick();
  for (int i = 0; const Tab& tab : view_.tabs) {
    const bool chosen = i++ == no;
    tab.FooterDataObj->SetActive(!chosen);
    tab.FooterSelectedObj->SetActive(chosen);
    tab.FooterMainObj->SetActive(chosen);
  }
  // Without its button there would be no way back from pass-and-play.
  view_.BackButton->Hide();
  ClosePassAndPlay();
}

void UIGameMode::OnGameLeave() {
  UIGenericPopUp::_Instance->ShowPopUp({.titleText = "GAME QUIT!",
                                        .descriptionText = "Are you sure, You want to quit the game?",
                                        .confirmButton = true,
                                        .cancelButton = true,
                                        .confirmButtonString = "Yes",
                                        .cancelButtonString = "Cancel",
                                        .onConfirm = OnConfirm});
}

void UIGameMode::OnConfirm() {
  PlayClick();
  App::Current().RequestQuit();
}

}  // namespace carrom
