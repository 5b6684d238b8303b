/*
 * Takes the player from the result panel to the home screen or into a rematch. Both buttons pass
 * through TakeChoice, so one choice is made for each panel. A rematch against the computer is
 * asked for and paid here, since the matchmaking scene takes no fee.
 */
#include "match/controller/game_manager.h"
#include "shell/screens/ui_result_screen.h"
#include "shell/services/ads_manager.h"
#include "shell/ui/generic_popup.h"
#include "shell/ui/toast_message.h"

namespace carrom {

bool UIResultScreen::TakeChoice() {
  // The flag is set and tested in one step and is not cleared again by this class.
  if (std::exchange(has_chosen_, true)) return false;
  PlayClick();
  return true;
}

void UIResultScreen::OnBackButtonClick() {
  if (!TakeChoice()) return;
  Match().LeaveGame();
  GoHome();
}

void UIResultScreen::RematchMethod() {
  if (!TakeChoice()) return;
  if (Match().IsAgainstComputer()) {
    StartRoutine(AskForRematch());
  } else {
    Match().LeaveGame();
    Match().ResetData();
    Scene().Load(Scene().scene_name());
  }
}

bool UIResultScreen::AgreeRematch() {
  constexpr int kOneRefusalIn = 4;
  const bool is_willing = Random().Int(0, kOneRefusalIn) != 0;
  const Money fee = Money::Coins(Match().pSelectedLobbyTableData._EntryFeeValue);
  if (!wallet::CanAfford(fee)) ShowToast("Not enough coins for a rematch");
  // A refusal ends the test before Spend, so it costs nothing; a willing opponent still needs the
  // fee to be paid.
  return is_willing && wallet::Spend(fee);
}

Routine UIResultScreen::AskForRematch() {
  view_.Rematchobj->SetTrigger("RematchOut");
  PopupSoundoutPlay();
  const bool accepted = AgreeRematch();
  Match().LeaveGame();
  view_.player.bubble->Show();
  co_await Seconds(1);

  view_.FireWork1->Hide();
  PopupSoundPlay();
  view_.opponent.words->text = accepted ? "Let's play again!" : "Not now!";
  view_.opponent.bubble->Show();
  // UIMatchMaking reads this flag to skip the search, so it is set before that scene loads.
  Match().RematchGame = accepted;
  // The prize's count can run until 3.5 seconds after the match, and would write over the new
  // balance if it were still going.
  view_._CurrencyText->StopAllTweens();
  GameManager::Currencytextdisplay(*view_._CurrencyText);
  co_await Seconds(1);

  if (!accepted) co_return GoHome();
  Scene().Load(scene::kMatchMaking);
}

void UIResultScreen::GoHome() {
  // The load is asked for first, so that the way home does not depend on there being an ads
  // manager.
  Scene().Load(scene::kHome);
  if (!AdsManager::Instance) return;
  AdsManager::Instance->hideBanner();
  AdsManager::Instance->ShowAllInterstial();
}

void UIResultScreen::PopupSoundPlay() { UIGenericPopUp::PopupSoundUP(); }

void UIResultScreen::PopupSoundoutPlay() { UIGenericPopUp::PopupSoundOut(); }

}  // namespace carrom
