/*
 * Fills the two profiles, the prize and the coin balance when the match screen starts, then keeps
 * them current from the events of the match and the wallet. A change of turn clears both timers
 * before the active mark moves. isHudActivate ties the end of the match together: SwitchHUD sets
 * it, ShowWhoseTurn then marks nobody, and ResetUI hides the in-game node a little later.
 */
#include "shell/screens/hud/ui_hud.h"

#include "match/controller/game_manager.h"
#include "shell/audio/audio_ref.h"
#include "shell/data/player_data_manager.h"
#include "shell/data/wallet.h"

namespace carrom {

void UIHUD::OnStart() {
  SetUI();
  SetDetails();
  StopTimer();
  ShowWhoseTurn();

  GameManager& match = Match();
  Listen(match.ChangeTurnEvent, &UIHUD::OnTurnChange);
  Listen(match.StopTimerEvent, &UIHUD::StopTimer);
  Listen(match.OnTimerTick, &UIHUD::SetTimer);
  Listen(match.UpdatePlayerScoreEvent, &UIHUD::UpdatePlayerScore);
  Listen(match.SwitchHUDEvent, &UIHUD::SwitchHUD);
  Listen(match.UIOnCurrencyUpdateEvent, &UIHUD::OnCurrencyUpdate);
  Listen(wallet::Changed(), &UIHUD::OnCurrencyUpdate);
}

void UIHUD::SetUI() {
  const Picture own_frame = PlayerDataManager::pProfileFrame();
  const Picture opponent_frame = Match().m_BotData.SelectedOpponentFrame;
  ProfileOf(Turn::PLAYER_1).frame->picture = own_frame;
  // An opponent without a frame gets the player's own, so the picture is not left null by a
  // missing choice.
  ProfileOf(Turn::PLAYER_2).frame->picture = opponent_frame != nullptr ? opponent_frame : own_frame;
  ProfileOf(Turn::PLAYER_1).SetCarromMenIcon(Match().PucksData()._White);
  ProfileOf(Turn::PLAYER_2).SetCarromMenIcon(Match().PucksData()._Black);
  GameManager::CurrencytextdisplayCoin(*view_._CoinText, Match().pSelectedLobbyTableData._PrizeValue);
  OnCurrencyUpdate();
}

void UIHUD::SetDetails() {
  const GameManager& match = Match();
  if (match.IsAgainstComputer()) {
    ProfileOf(Turn::PLAYER_1)
        .SetDetails(PlayerDataManager::pPlayerData().Info.Name, PlayerDataManager::pProfilePicture());
    ProfileOf(Turn::PLAYER_2).SetDetails(match.pOpponentProfileData._Name, match.pOpponentProfileData._Icon);
  } else {
    ProfileOf(Turn::PLAYER_1).SetDetails("Player 1", match.m_BotData.SelectedPlayer1Icon);
    ProfileOf(Turn::PLAYER_2).SetDetails("Player 2", match.m_BotData.SelectedOpponentPlaywithfirenIcon);
  }
  for (const PlayerProfile& profile : view_._Profiles) {
    profile.SetTotalPottedInfo(0);
    profile.avatar_button->SetEnabled(!match.IsPassAndPlay());
  }
}

void UIHUD::OnTurnChange(Turn turn, bool isSameTurn) {
  if (isSameTurn) {
    PlaySound("SameTurn");
  } else if (turn == Turn::PLAYER_1) {
    // A turn that passes to player 2 makes no sound here, while a turn that is kept sounds for
    // either side.
    PlaySound("TurnChange");
  }
  StopTimer();
  ShowWhoseTurn();
}

void UIHUD::ShowWhoseTurn() {
  // Once the match is over it is nobody's turn, though the last one may still be the player's.
  for (const Turn side : {Turn::PLAYER_1, Turn::PLAYER_2})
    ProfileOf(side).animator->SetFlag("Active", !isHudActivate && side == Match()._PlayerTurn);
}

void UIHUD::SetTimer(Turn turn, float currentTime, float totalTime) {
  constexpr int kHurrySeconds = 5;
  // Rounded up, so 4.2 s left reads 5, and 0 appears when the time has run out.
  const int seconds = static_cast<int>(std::ceil(currentTime));
  ProfileOf(turn).SetTimer(seconds, currentTime / totalTime);
  // The exchange comes first so that the shown second is stored on every tick, even one that
  // returns here. Going from 5.1 to 4.9 s changes 6 to 5 and triggers the hurry; 4.7 s is still 5
  // and does nothing.
  if (std::exchange(seconds_shown_, seconds) == seconds || seconds > kHurrySeconds || seconds <= 0) return;
  ProfileOf(turn).animator->SetTrigger("Hurry");
  if (Match().pCanInteractToGame()) PlaySound("TimerTick");
}

void UIHUD::StopTimer() {
  for (const PlayerProfile& profile : view_._Profiles) profile.Reset();
}

void UIHUD::UpdatePlayerScore(const Player& player) {
  ProfileOf(player.side()).SetTotalPottedInfo(player.pScore);
  CheckNearWin();
}

void UIHUD::CheckNearWin() {
  const int near_win = Match().PlayPointMode ? 100 : 5;
  // OnlyOneTime latches, so the cue is raised once however often the score is updated afterwards.
  if (OnlyOneTime || !Match().IsAgainstComputer() || Match()._Player[1].pScore < near_win) return;
  OnlyOneTime = true;
  Match().ChatCueEvent.Raise(ChatCue::kNearToWinBot);
}

void UIHUD::SwitchHUD(const std::string& type) {
  constexpr float kLingerSeconds = 1;
  // Any other string leaves the flag as it was, but the steps below still run.
  if (type == "UI" || type == "InGame") isHudActivate = type == "UI";
  ShowWhoseTurn();
  // ResetUI reads the flag when it runs, not now, so a second switch within the second decides
  // what is shown.
  After(kLingerSeconds, &UIHUD::ResetUI);
}

void UIHUD::OnCurrencyUpdate() { GameManager::Currencytextdisplay(*view_._CurrencyText); }

}  // namespace carrom
