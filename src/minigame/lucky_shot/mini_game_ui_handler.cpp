/*
 * Drives the Lucky Shot panel through its stages. Messages from the step machine select the start
 * content, close the panel for play, or open it on a prize; a miss arrives through a direct call
 * instead. Collecting hands the owed coins to the flight effect, and the end of its burst brings
 * up the exit and the replay. Every change of stage goes through SetContent, so nothing of the
 * previous one stays visible.
 */
#include "minigame/lucky_shot/mini_game_ui_handler.h"

#include "minigame/step_machine.h"
#include "progression/flight/effect_controllers.h"
#include "shell/services/ads_manager.h"

namespace carrom {

void MiniGameTutorialUIHandler::OnCreate() {
  if (!Instance) Instance = this;
  // The member is a copy, so moving the cycle on later does not change the layout of the round in
  // progress.
  layout_ = Shared<LuckyShotLayouts>().Current();
  Listen(StepMachine::TutMessage, &MiniGameTutorialUIHandler::SetTutMessage);
}

void MiniGameTutorialUIHandler::OnStart() {
  Listen(MiniGameEffectController::Instance->BurstEnded, [this] { StartRoutine(CollectAlphaUsed()); });
  StartRoutine(MiniGameObjectRandomNumber());
  if (AdsManager::Instance) AdsManager::Instance->LoadBanner();
}

void MiniGameTutorialUIHandler::SetTutMessage(TutorialType type, bool isButtonActivate) {
  constexpr float kCloseAfter = 0.2f;
  // The flag is false for the steps during play. The button goes at once, so it cannot be pressed
  // again in the 0.2 s before the panel closes.
  if (!isButtonActivate) {
    view_._StartTutButton->Hide();
    After(kCloseAfter, &MiniGameTutorialUIHandler::CloseCanvas);
  } else if (type == TutorialType::TutorialComplete) {
    StartRoutine(data());
  } else if (type == TutorialType::TutorialStart) {
    // This fills the panel without opening it; strikercompletedposition opens it when the pieces
    // have reached their places.
    SetContent(kTitle, kGoal, {view_.GroupCoinLuckyShootimg, view_._StartTutButton});
  }
}

void MiniGameTutorialUIHandler::CloseCanvas() { view_.TutorialCanvas->HideAtOnce(); }

void MiniGameTutorialUIHandler::SetContent(std::string title, std::string description,
                                           std::initializer_list<Handle<Node>> parts) const {
  view_._InfoTitle->text = std::move(title);
  view_._DescriptionText->text = std::move(description);
  // A part that a stage shows must be listed here, or SetContent can neither show nor hide it. The
  // start passes two of the eight, so the other six are hidden.
  const Handle<Node> all[] = {view_.GroupCoinLuckyShootimg,
                              view_.HeaderObj,
                              view_.CongratulationCanvasObj->node(),
                              view_.BetterLuckNextTimeobj,
                              view_._StartTutButton,
                              view_._CollectButton->node(),
                              view_._TutCompleteButton,
                              view_._TutCompleteYesButton};
  for (const Handle<Node>& part : all) part->SetActive(std::ranges::count(parts, part) > 0);
}

void MiniGameTutorialUIHandler::ShowHeading(bool shown) const {
  view_.LuckyShootobj->SetActive(shown);
  view_.LuckyShootdescriptionobj->SetActive(shown);
}

// A win.

void MiniGameTutorialUIHandler::SetPrize(const lucky_shot::Ring& prize) {
  // Assigned first, so the coins are owed before the celebration begins.
  CoinValue = OwedReward(Money::Coins(prize.coins));
  view_.prize_amount->text = std::to_string(prize.coins) + " Coins";
  view_.prize_heap->picture = LoadPicture(prize.heap);
  table_.MiniGameObjectCircle[layout_.circleNo]->SetTrigger(prize.clip);
}

Routine MiniGameTutorialUIHandler::data() {
  constexpr float kOpenAfter = 3;
  // The wait leaves the board in view for the target's animation and for the fanfare, which sounds
  // 1.5 s after the win.
  co_await Seconds(kOpenAfter);
  ShowHeading(false);
  SetContent("Congratulations!", "",
             {view_.HeaderObj, view_.CongratulationCanvasObj->node(), view_._CollectButton->node()});
  view_.TutorialCanvas->Open();
}

void MiniGameTutorialUIHandler::CollectButtonmethod() {
  // Also stops a repeated press: the exchange below empties `CoinValue`, so the same prize cannot
  // fly twice.
  if (uncollected_prize() == 0) return;
  view_._CollectButton->SetInteractable(false);
  MiniGameEffectController& effect = *MiniGameEffectController::Instance;
  // Once the prize has been handed over, uncollected_prize is 0 and the back key works again.
  effect.FlyCoins(view_.prize_heap->node().WorldPosition(), std::exchange(CoinValue, {}), *effect.target);
}

Routine MiniGameTutorialUIHandler::CollectAlphaUsed() {
  constexpr float kFadeOutSeconds = 0.3f;
  constexpr float kChangeAfter = 0.4f;
  constexpr float kFadeInSeconds = 0.5f;
  Node& title = view_._InfoTitle->node();

  view_.CongratulationCanvasObj->SetTrigger("Collected");
  for (Node* leaving : {&title, &view_._CollectButton->node(), view_.HeaderObj.Get()})
    Play(tween::Fade(leaving, 0, kFadeOutSeconds));
  // The wait outlasts the 0.3 s fade by 0.1 s, so the content is swapped when the old parts can no
  // longer be seen.
  co_await Seconds(kChangeAfter);

  SetContent(kTitle, kGoal,
             {view_.GroupCoinLuckyShootimg, view_._TutCompleteButton, view_._TutCompleteYesButton});
  for (Node* coming : {&title, &view_._DescriptionText->node(), view_.GroupCoinLuckyShootimg.Get(),
                       view_._TutCompleteButton.Get(), view_._TutCompleteYesButton.Get()}) {
    // Parts that were hidden until now may still be opaque, so each is made transparent before it
    // fades in.
    coming->opacity = 0;
    Play(tween::Fade(coming, 1, kFadeInSeconds));
  }
}

// A miss.

Routine MiniGameTutorialUIHandler::BetterluckNexttimePopup() {
  constexpr float kOpenAfter = 1;
  // The wait must stay longer than the 0.15 s after which the miss is announced, because that
  // message writes the start content into the same panel and this one has to come last.
  co_await Seconds(kOpenAfter);
  SetContent("", "", {view_.BetterLuckNextTimeobj, view_._TutCompleteButton, view_._TutCompleteYesButton});
  view_.TutorialCanvas->Open();
}

}  // namespace carrom
