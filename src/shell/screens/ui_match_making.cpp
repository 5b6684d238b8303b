/*
 * Plays out a search whose result is always a computer opponent, then loads the match. Timers in
 * OnStart begin the reel at 0.5 seconds and call PlayWithBot at 2, which draws the opponent and
 * starts StartMatchCO; that routine times the rest, and the load comes at about 7.7 seconds. A
 * rematch goes straight to StartMatchCO with the opponent it already has and loads at about 4.5.
 */
#include "shell/screens/ui_match_making.h"

#include "match/controller/game_manager.h"
#include "shell/data/number_text.h"
#include "shell/data/player_data_manager.h"
#include "shell/screens/opponent_draw.h"
#include "shell/screens/player_name.h"
#include "shell/screens/variant.h"
#include "shell/ui/loading_screen.h"

namespace carrom {

void UIMatchMaking::OnStart() {
  constexpr float kSearchBeginsAfter = 0.5f;
  constexpr float kFoundAfter = 2;
  _MatchSearch.Init(node());
  _MatchFound.Init(node());
  // ResetData has to leave RematchGame and the opponent's data standing, since the rematch branch
  // reads them after it.
  Match().ResetData();
  ShowPlayerAndTable();
  TossMethod();
  for (const Side* side : sides()) side->particles->ScaleLifetime(Match().HexaScale);

  if (Match().RematchGame) {
    // No reel turns in a rematch, so the face is shown directly; otherwise the clip "Stop" asks
    // for it through UIMatchMakingAnimation.
    SetOpponentAvatar();
    view_.opponent.portrait.frame->picture = Match().m_BotData.SelectedOpponentFrame;
    StartRoutine(StartMatchCO());
  } else {
    After(kSearchBeginsAfter, &UIMatchMaking::ProceedToMatchMake);
    After(kFoundAfter, &UIMatchMaking::PlayWithBot);
  }
}

void UIMatchMaking::ShowPlayerAndTable() const {
  view_.player.name->text = ShownPlayerName();
  view_.player.portrait.face->picture = PlayerDataManager::pProfilePicture();
  view_.player.portrait.frame->picture = PlayerDataManager::pProfileFrame();
  GameManager::Currencytextdisplay(*view_.HeaderCoinValue);
  view_.m_Monument->picture = Match().TableData()._TableIcon;
  view_.ClaiscPoint->text = InfoOf(Match().variant()).heading;
}

void UIMatchMaking::TossMethod() {
  Match().SetOpener(Random().Int(0, 2) == 1 ? Turn::PLAYER_2 : Turn::PLAYER_1);
}

void UIMatchMaking::ProceedToMatchMake() {
  PlaySound("MatchStart");
  view_._Anim->SetTrigger("Start");
  _MatchSearch.Play();
}

void UIMatchMaking::PlayWithBot() {
  GameManager& match = Match();
  // The opponent is drawn first, because the reel's last face, the name and the portrait are all
  // read from its profile.
  match.SetBotData();
  match._CurrentGameMode = GameMode::PRACTICE;
  match._EnableBot = true;
  view_.MaskEndAvtar->picture = match.pOpponentProfileData._Icon;
  view_._Anim->SetTrigger("Stop");
  StartRoutine(StartMatchCO());
  AllDataSetAi();
}

Routine UIMatchMaking::StartMatchCO() {
  GameManager& match = Match();
  // A copy, so the fee and the prize shown stay the same across the waits.
  const LobbyCardData table = match.pSelectedLobbyTableData;

  view_.opponent.name->text = match.pOpponentProfileData._Name;
  // Reading the flag also clears it, so that the next match searches again. The wait gives the
  // reel time to come to rest.
  if (!std::exchange(match.RematchGame, false)) co_await Seconds(1.2f);

  for (const Side* side : sides()) {
    side->fee->text = Abbreviated(table._EntryFeeValue);
    side->fee_panel->Show();
  }
  view_.MixedCoinBg->Show();
  co_await Seconds(1);

  _MatchSearch.Stop();
  for (const Side* side : sides()) {
    side->stake->Show();
    side->particles->node().Show();
  }
  _MatchFound.Play();
  co_await Seconds(0.5f);

  // The count takes 1.5 seconds and three waits of 1 second follow, so it ends before the match
  // loads.
  GameManager::TweenNumber1(0, static_cast<float>(table._PrizeValue), *view_._CoinAmoutText, 1.5f);
  co_await Seconds(1);

  GameManager::Currencytextdisplay(*view_.HeaderCoinValue);
  co_await Seconds(1);

  _MatchFound.Stop();
  co_await Seconds(1);
  LoadMatch();
}

void UIMatchMaking::LoadMatch() {
  GameManager& match = Match();
  match._GameSceneName = InfoOf(match.variant()).scene;
  if (match.variant() == Variant::kDiscPool) {
    SceneTransitioner::Transition();
  } else {
    SceneTransitioner::Transition(match._GameSceneName);
  }
}

Routine UIMatchMaking::ChangeOpponentImageCO() {
  co_await Seconds(0.3f);
  SetOpponentAvatar();
}

void UIMatchMaking::SetOpponentAvatar() const {
  Image& face = *view_.opponent.portrait.face;
  // The picture is set while the face may still be hidden, so that no earlier one is seen.
  face.picture = Match().pOpponentProfileData._Icon;
  face.node().Show();
}

}  // namespace carrom
