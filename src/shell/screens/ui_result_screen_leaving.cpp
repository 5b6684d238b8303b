#include "match/controller/game_manager.h"
#include "shell/audio/audio_ref.h"
#include "shell/screens/ui_result_screen.h"
#include "shell/services/ads_manager.h"

namespace carrom {

bool UIResultScreen::TakeChoice() {
  if (std::exchange(has_chosen_, true)) return false;
  PlayClick();
  Match().LeaveGame();
  return true;
}

void UIResultScreen::OnBackButtonClick() {
  if (TakeChoice()) GoHome();
}

void UIResultScreen::RematchMethod() {
  if (!TakeChoice()) return;
  if (Match().IsAgainstComputer()) {
    StartRoutine(AskForRematch());
  } else {
    Match().ResetData();
    Scene().Load(Scene().scene_name());
  }
}

Routine UIResultScreen::AskForRematch() {
  constexpr int kOneRefusalIn = 4;
  const Money fee = Money::Coins(Match().pSelectedLobbyTableData._EntryFeeValue);
  const bool accepted = Random().Int(0, kOneRefusalIn) != 0 && wallet::Spend(fee);
  view_.Rematchobj->SetTrigger("RematchOut");
  view_.player.bubble->Show();
  co_await Seconds(1);

  view_.fireworks->Hide();
  view_.opponent.words->text = accepted ? "Let's play again!" : "Not now!";
  view_.opponent.bubble->Show();
  Match().RematchGame = accepted;
  view_._CurrencyText->StopAllTweens();
  GameManager::Currencytextdisplay(*view_._CurrencyText);
  co_await Seconds(1);

  if (!accepted) co_return GoHome();
  Scene().Load(scene::kMatchMaking);
}

void UIResultScreen::GoHome() {
  Scene().Load(scene::kHome);
  if (!AdsManager::Instance) return;
  AdsManager::Instance->hideBanner();
  AdsManager::Instance->ShowAllInterstial();
}

}  // namespace carrom
