/*
 * Runs the home screen: its buttons change the shared Match() and then open a popup, load a scene
 * or set a timer. OpenTables leads to the list of tables, where UILobby takes the fee.
 * StartPassAndPlay and multiplayerdata instead set the match up with PrepareMatch and go to the
 * variant's scene with no fee. Delayed steps are named by their method, so that a later press can
 * cancel them.
 */
#include "shell/screens/ui_game_mode.h"

#include "match/controller/game_manager.h"
#include "match/table/lobby_data_handler.h"
#include "minigame/lucky_shot/mini_games_script.h"
#include "progression/achievements/achivements.h"
#include "progression/daily/popup_reward.h"
#include "progression/wheel/spin_wheel.h"
#include "shell/audio/audio_ref.h"
#include "shell/data/player_data_manager.h"
#include "shell/data/ticks.h"
#include "shell/screens/daily_clock.h"
#include "shell/screens/opponent_draw.h"
#include "shell/screens/ui_lobby.h"
#include "shell/screens/variant.h"
#include "shell/services/ads_manager.h"
#include "shell/services/links.h"
#include "shell/ui/generic_popup.h"
#include "shell/ui/loading_screen.h"

namespace carrom {
namespace {

/// Long enough for a button that was let go to be seen to rise.
constexpr float kSpringBackSeconds = 0.2f;

// ResetData runs first so that it cannot undo the choices made after it. The opener is fixed as
// Player 1, because these matches do not pass through the toss in UIMatchMaking.
void PrepareMatch(Variant variant, bool against_computer) {
  GameManager& match = Match();
  match.ResetData();
  match._EnableBot = against_computer;
  match.SelectGameMode(GameMode::PRACTICE);
  match.SelectVariant(variant);
  match.SetOpener(Turn::PLAYER_1);
  match._GameSceneName = InfoOf(variant).scene;
}

}  // namespace

void UIGameMode::OnCreate() {
  if (!Instance) Instance = this;
}

void UIGameMode::OnStart() {
  if (DailyRewardAvailable(PlayerDataManager::pPlayerData(), LocalTicksNow())) BeginNewDay();
  LoadBannerAd();
}

void UIGameMode::BeginNewDay() {
  PopupReward::Instance->Show(PlayerDataManager::pPlayerData().DailyRewardCycleCount);
  Achivements::Instance->ResetAllQuests();
  keys::MiniGamesWatchVideoBtnfalse.Clear();
  if (MiniGamesScript::Instance) MiniGamesScript::Instance->starttruefalseBtnUsed();
}

void UIGameMode::OpenTables(Variant variant) {
  buttonClickSoundMethod();
  // The variant is selected before the cards are filled, since UILobby picks the text of their
  // rules by the match's current mode.
  Match().SelectVariant(variant);
  view_.ClaiscPoint->text = InfoOf(variant).title;
  view_.LobbyMenu->Open();
  UILobby::Instance->onStartSetAllLobbyCardsData(LobbyDataHandler::Cards());
}

void UIGameMode::StartPassAndPlay(Variant variant) {
  buttonClickSoundMethod();
  PrepareMatch(variant, false);
  Scene().Load(std::string(InfoOf(variant).scene));
}

void UIGameMode::multiplayerdata() {
  buttonClickSoundMethod();
  PrepareMatch(Variant::kDiscPool, true);
  // An opponent who already has an icon is kept.
  if (Match().pOpponentProfileData._Icon == nullptr) {
    Match().SetBotData();
    AllDataSetAi();
  }
  SceneTransitioner::Transition(scene::kDiscPool);
}

void UIGameMode::PlayWithFriend() {
  constexpr float kTurnOverSeconds = 0.75f;
  buttonClickSoundMethod();
  view_.MiddleCenter->SetFlag("Check", true);
  // The back button waits 0.75 seconds for the cards to turn; ClosePassAndPlay cancels it when the
  // player goes back sooner.
  After(kTurnOverSeconds, &UIGameMode::AA);

  GameManager& match = Match();
  // The second player wears the frame of this device's player, and the result screen reads it
  // again. These values are set before PrepareMatch calls ResetData, so ResetData has to leave
  // them alone if they are to reach the match.
  match.m_BotData.SelectedOpponentFrame = PlayerDataManager::pProfileFrame();
  match.m_PucksImage.SetSpriteSelectAiBot(GiveMeANumberOfMarble(
      keys::TotalMarbleUnlocked.Get(), keys::PlayerMarbleSelected.Get(), CosmeticRandom()));
  match.FirstTimeTossPlayer1 = true;
}

void UIGameMode::PlayClassisOffAnim() {
  constexpr float kPressSeconds = 0.1f;
  buttonClickSoundMethod();
  ClosePassAndPlay();
  After(kPressSeconds, &UIGameMode::BB);
}

void UIGameMode::ClosePassAndPlay() {
  // If the player closes 0.3 seconds after opening, AA would otherwise show the back button 0.45
  // seconds later, over cards already turned back.
  Cancel(&UIGameMode::AA);
  view_.MiddleCenter->SetFlag("Check", false);
}

void UIGameMode::DataSelectedFooter(int no) {
  buttonClickSoundMethod();
  for (int i = 0; const Tab& tab : view_.tabs) {
    // The index is compared before it is raised: with `no` at 1, tabs 0 and 2 go to rest and tab 1
    // is chosen. A number outside the list leaves every page hidden.
    const bool chosen = i++ == no;
    tab.FooterDataObj->SetActive(!chosen);
    tab.FooterSelectedObj->SetActive(chosen);
    tab.FooterMainObj->SetActive(chosen);
  }
  view_.LobbyMenu->HideAtOnce();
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
  buttonClickSoundMethod();
  App::Current().RequestQuit();
}

void UIGameMode::OnRateUsPopup() {
  constexpr int kLaunchesBetweenAsking = 6;
  // A count of 5 still returns, and 6 asks. Going back to 0 before the popup opens means that
  // "Later" buys another six, while RateCompleted ends the asking.
  if (keys::OpenRateUsPopup.Get() < kLaunchesBetweenAsking || keys::RateCompleted.IsSet()) return;
  keys::OpenRateUsPopup.Set(0);
  UIGenericPopUp::_Instance->ShowPopUp(
      {.titleText = "Rate Us!",
       .descriptionText = "If you like this game, Please take a moment to Rate us!",
       .confirmButton = true,
       .cancelButton = true,
       .confirmButtonString = "Rate Now",
       .cancelButtonString = "Later",
       .onConfirm = RateUs});
}

void UIGameMode::RateUs() {
  buttonClickSoundMethod();
  keys::RateCompleted.Set();
  links::OpenProductPage();
}

void UIGameMode::p_DailyCoinRewardMethod() { PlaySound("DailyCoinReward"); }

void UIGameMode::MiniGamesPlayBtnMethod() {
  buttonClickSoundMethod();
  // A second press within 0.2 seconds replaces the waiting call, so the wheel opens once.
  Cancel(&UIGameMode::OpenSpinCanvas);
  After(kSpringBackSeconds, &UIGameMode::OpenSpinCanvas);
}

void UIGameMode::OpenSpinCanvas() { SpinWheel::Instance->Open(); }

void UIGameMode::FalsedataObj(Popup& target) {
  buttonClickSoundMethod();
  target.CloseWithin(kSpringBackSeconds);
}

void UIGameMode::buttonClickSoundMethod() { PlayClick(); }

void UIGameMode::LoadBannerAd() {
  if (AdsManager::Instance) AdsManager::Instance->LoadBanner();
}

void UIGameMode::HideBannerAd() {
  if (AdsManager::Instance) AdsManager::Instance->hideBanner();
}

void UIGameMode::OnEnableLobbyClickBannerAdLoad() {
  if (view_.LobbyMenu->IsShown()) LoadBannerAd();
}

void UIGameMode::OnEnableLobbyClickBannerAdHide() {
  if (view_.LobbyMenu->IsShown()) HideBannerAd();
}

}  // namespace carrom
