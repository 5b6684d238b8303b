/*
 * Runs the gift, the free video and the ladder from one per-frame loop. The video callbacks
 * registered in OnCreate just raise a flag; OnUpdate lowers it, pays, and then follows the two
 * waits. Ladder progress is one count of finished steps in a shared key, and the step a video was
 * asked for is kept in another until it is paid. Both methods here that change the count redraw
 * the steps afterwards.
 */
#include "progression/free_coins/free_coin_script.h"

#include "progression/achievements/achivements.h"
#include "progression/achievements/play_mode_achivment.h"
#include "progression/flight/effect_controllers.h"
#include "progression/free_coins/clock_text.h"
#include "progression/free_coins/free_coin_waits.h"
#include "progression/levels/experience.h"
#include "progression/reward_tables.h"
#include "shell/data/player_data_manager.h"
#include "shell/services/rewarded_video.h"

namespace carrom {
namespace {

// Videos of both kinds add to the same total and the same quest; the gift does not count.
void CountVideoPayment() {
  constexpr int kFreeCoinsQuest = 4;
  keys::freecoins100times.Add();
  keys::QuestUsed(kFreeCoinsQuest).Add();
  PlayModeAchivment::Achiv8Method();
  PlayModeAchivment::Quest4Method();
  Achivements::Refresh();
}

}  // namespace

void FreeCoinScript::OnCreate() {
  if (!Instance) Instance = this;
  view_.popup->dismiss = [this] { ClosePopup(); };
  OnVideoReward(VideoPurpose::WatchVideoFreeCoins, *this, &FreeCoinScript::AddWatchVideoFreeCoins);
  OnVideoReward(VideoPurpose::WatchVideoFreeReward, *this, &FreeCoinScript::AddWatchVideoFreeReward);
}

void FreeCoinScript::OnStart() { AllLocedObjectFalse(); }

void FreeCoinScript::OnUpdate() {
  if (std::exchange(WVFCoins, false)) VideoCompletedWatchVideoFreeCoins();
  if (std::exchange(WVFReward, false)) VideoCompletedWatchVideoFreeReward(keys::SelectFreeReward.Get());
  FollowGiftWait();
  FollowLadderWait();
}

void FreeCoinScript::CheckPopupUsed() {
  PlayClick();
  const bool has_ladder = PlayerDataManager::pPlayerData().Level >= kLadderLevel;
  view_.PopupMain->SetActive(has_ladder);
  view_.PopupFreeCoins->SetActive(!has_ladder);
  view_.popup->Open();
}

void FreeCoinScript::claimbtn() {
  // The button is hidden by the next FollowGiftWait, so a second press before then is stopped
  // here.
  if (kGiftWait.SecondsLeft() > 0) return;
  PlayClick();
  kGiftWait.Start();
  EffectController::Instance->FlyCoinsHome(*view_.gift, kCoins);
}

void FreeCoinScript::FollowGiftWait() {
  const int left = kGiftWait.SecondsLeft();
  view_.ClaimBtn->SetActive(left == 0);
  view_.TimerObj->SetActive(left > 0);
  view_.badge.Show(left == 0 ? 1 : 0);
  if (view_.TimerObj->IsShown()) view_.timer->text = ClockText(left);
}

void FreeCoinScript::WatchVideoFreeCoins() { RequestRewardedVideo(VideoPurpose::WatchVideoFreeCoins); }

void FreeCoinScript::VideoCompletedWatchVideoFreeCoins() {
  EffectController::Instance->FlyCoinsHome(*view_.Freecoinstartpartical, kCoins);
  CountVideoPayment();
}

void FreeCoinScript::WatchVideoFreeReward(int No) {
  // A request that returns false leaves the stored step alone, so it cannot change which step an
  // earlier video pays.
  if (RequestRewardedVideo(VideoPurpose::WatchVideoFreeReward)) keys::SelectFreeReward.Set(No);
}

void FreeCoinScript::VideoCompletedWatchVideoFreeReward(int No) {
  const int done = keys::CompletedFreeReward.Get();
  // With 2 steps done, step 2 is ignored and step 3 pays and advances. If the ladder was reset
  // meanwhile, step 3 still pays but the count stays at 0.
  if (No <= done || No > kLadderSteps) return;

  const int coins = Shared<RewardTables>().FreeRewardCoinValue[No - 1];
  EffectController::Instance->FlyCoinsHome(*view_.steps[No - 1].coins, coins);
  // A ladder that started afresh while the video ran stays at its start.
  if (No == done + 1) keys::CompletedFreeReward.Set(No);
  // Has to start along with the first progress: FollowLadderWait resets a ladder that has progress
  // and no time left.
  if (No == 1) kLadderWait.Start();
  if (No == kLadderSteps) GainExperience(&LevelAllData::RewardCollections);
  AllLocedObjectFalse();
  CountVideoPayment();
}

void FreeCoinScript::FollowLadderWait() {
  const int left = kLadderWait.SecondsLeft();
  view_.ResetRelated->SetActive(left > 0);
  if (view_.ResetRelated->IsShown()) view_.ResetTimeTxt->text = ClockText(left);
  // The check for progress keeps the reset from running again each frame once the count is 0.
  if (left == 0 && keys::CompletedFreeReward.Get() > 0) ResetAllData();
}

void FreeCoinScript::ResetAllData() {
  keys::CompletedFreeReward.Set(0);
  AllLocedObjectFalse();
}

// With 2 steps done, indexes 0 and 1 are collected, 2 is on offer, 3 and 4 are locked. With all 5
// done, none is on offer.
void FreeCoinScript::AllLocedObjectFalse() {
  const int done = keys::CompletedFreeReward.Get();
  for (int index = 0; index < kLadderSteps; ++index) {
    const LadderStep& step = view_.steps[index];
    step.collected->SetActive(index < done);
    step.collect->SetActive(index == done);
    step.locked->SetActive(index > done);
  }
}

}  // namespace carrom
