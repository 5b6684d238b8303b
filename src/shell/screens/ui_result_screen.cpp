/*
 * Announces the opening, the fouls and the outcome of a match, then brings up the result panel.
 * The match's events drive it: the end of the game fixes the winner in isUISet and notes the
 * prize, and timers then run showInter, SetWinUI and Show in that order. Those later steps read
 * isUISet and prize_, so both must be settled before the timers are set.
 */
#include "shell/screens/ui_result_screen.h"

#include <fmt/format.h>

#include "match/controller/game_manager.h"
#include "shell/data/player_data_manager.h"
#include "shell/screens/player_name.h"
#include "shell/screens/variant.h"
#include "shell/services/ads_manager.h"
#include "shell/services/custom_vibration.h"

namespace carrom {
namespace {

// Seconds after the end of the match.
constexpr float kInterstitialAfter = 0.5f;
constexpr float kPrizeAfter = 1;
// The prize starts to count 0.2 seconds before the panel appears, so the numbers are already
// moving when it is seen.
constexpr float kPanelAfter = 1.2f;

void Present(const UIResultScreen::Side& side, std::string name, Picture face, Picture frame) {
  side.name->text = std::move(name);
  // A missing picture leaves the one already on the portrait, while the name is always replaced.
  if (face != nullptr) side.portrait.face->picture = face;
  if (frame != nullptr) side.portrait.frame->picture = frame;
}

}  // namespace

void UIResultScreen::OnCreate() {
  if (!Instance) Instance = this;
  Listen(GameManager::FoulEvent, &UIResultScreen::OnFoul);
  // An invalid shot gets the same banner as a foul.
  Listen(Match().InvalidShotEvent, &UIResultScreen::OnFoul);
  Listen(Match().GameOverEvent, &UIResultScreen::OnGameOverEventHandler);
}

void UIResultScreen::OnStart() {
  view_.m_Monument->picture = Match().TableData()._TableIcon;
  view_.ClaiscPoint->text = InfoOf(Match().variant()).heading;
  for (AudioRef* sound : {&_WinScreen, &_LoseScreen}) sound->Init(node());
  for (AudioRef* sound : {&_chestCome, &_ChestGone}) sound->Init(*view_._Root);
  AnnounceOpening();
}

void UIResultScreen::ShowProfiles() const {
  const BotNameData& people = Match().m_BotData;
  const Picture own_frame = PlayerDataManager::pProfileFrame();
  if (Match().IsAgainstComputer()) {
    const BotData& persona = Match().pOpponentProfileData;
    Present(view_.player, ShownPlayerName(), PlayerDataManager::pProfilePicture(), own_frame);
    Present(view_.opponent, persona._Name, persona._Icon, people.SelectedOpponentFrame);
  } else {
    Present(view_.player, "Player 1", people.SelectedPlayer1Icon, own_frame);
    Present(view_.opponent, "Player 2", people.SelectedOpponentPlaywithfirenIcon,
            people.SelectedOpponentFrame);
  }
}

void UIResultScreen::AnnounceOpening() const {
  const bool computer = Match().IsAgainstComputer();
  if (Match()._PlayerTurn == Turn::PLAYER_2) {
    view_.banner.PuckImage->picture = Match().PucksData()._Black;
    AnimationTextMiddle(computer ? "Opponent Start!" : "Player 2 Start!", true);
  } else {
    view_.banner.PuckImage->picture = Match().PucksData()._White;
    AnimationTextMiddle(computer ? "You Start!" : "Player 1 Start!", true);
  }
}

void UIResultScreen::AnimationTextMiddle(const std::string& Data, bool Check) const {
  const Banner& banner = view_.banner;
  // An opening shows either the target or `PotThe`, not both: in PlayPointMode with a winning
  // score of 12 it reads "Score at least 12 first to win!" and `PotThe` is hidden. Every part is
  // written on each call, because the banner is reused and would keep its last text.
  const bool tells_target = Check && Match().PlayPointMode;
  banner.TurnTxt->text = Check ? "" : Data;
  banner.YouStart->text = Check ? Data : "";
  banner.PotThe->SetActive(Check && !tells_target);
  banner.Scoreatleast12firsttowin->text =
      tells_target ? fmt::format("Score at least {} first to win!", Match().PlayPointWinScore) : "";
  banner.TurnTextBg->SetTrigger("In");
  CustomVibration::Single();
}

void UIResultScreen::OnGameOverEventHandler(const Player& player, WinType /*winType*/) {
  GameManager& match = Match();
  // The winner is told by address, so the event has to pass the match's own Player object and not
  // a copy.
  isUISet = &player == match.pMyPlayer;
  if (match.IsAgainstComputer()) AnimationTextMiddle(isUISet ? "You Won" : "Opponent Won", false);
  if (match.IsPassAndPlay()) AnimationTextMiddle(isUISet ? "Player1 Won" : "Player2 Won", false);

  // The prize is noted here and paid by PayPrize a second later. Pass-and-play takes no fee and
  // owes none.
  if (isUISet && !match.IsPassAndPlay())
    prize_ = OwedReward(Money::Coins(match.pSelectedLobbyTableData._PrizeValue));
  // The chest is stored at once, although it is shown only at 3.75 seconds, so leaving early costs
  // just the animation.
  if (isUISet && match.IsAgainstComputer()) WinChestSelected();

  After(kInterstitialAfter, &UIResultScreen::showInter);
  After(kPrizeAfter, &UIResultScreen::SetWinUI);
  After(kPanelAfter, &UIResultScreen::Show);
  match.UIOnCurrencyUpdateEvent.Raise();
  match.mIsGameOver = false;
}

// In pass-and-play both sides are people: when Player 2 wins, isUISet is false, yet the winning
// sound and the fireworks are still due.
bool UIResultScreen::HasAPersonWon() const { return isUISet || Match().IsPassAndPlay(); }

void UIResultScreen::showInter() {
  if (AdsManager::Instance) AdsManager::Instance->ShowAllInterstial();
}

void UIResultScreen::SetWinUI() {
  (HasAPersonWon() ? _WinScreen : _LoseScreen).Play();
  (isUISet ? view_.player : view_.opponent).victory->Show();
  PayPrize();
}

void UIResultScreen::Show() {
  // Only now, since the player may have changed name during the match.
  ShowProfiles();
  view_._Root->Show();
  view_.FireWork1->SetActive(HasAPersonWon());
}

}  // namespace carrom
