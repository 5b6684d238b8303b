/*
 * Offers one day's coins and pays them at most once for each time the popup is shown. Show records
 * the day and opens the offer; both claims end in Pay, which closes the offer, stores the claim,
 * credits the wallet and raises Claimed. The plain claim pays at once, while the doubled one waits
 * for a video, whose callback sets a flag that the next update turns into a payment.
 */
#include "progression/daily/popup_reward.h"

#include "shell/audio/audio_ref.h"
#include "shell/data/number_text.h"
#include "shell/data/player_data_manager.h"
#include "shell/data/ticks.h"
#include "shell/data/wallet.h"
#include "shell/screens/ui_game_mode.h"
#include "shell/services/ads_manager.h"
#include "shell/ui/toast_message.h"

namespace carrom {
namespace {

constexpr int kLastDay = kDailyRewardDays - 1;

}  // namespace

void RewardItem1::SetValue(int value) {
  Value = value;
  TextValue->text = std::to_string(value);
}

void RewardItem1::Show(int day, int today) const {
  TextDay->text = day == today ? "Today " : "Day " + std::to_string(day + 1);
  Check->SetActive(day < today);
  Collected->SetActive(day < today);
  Chest->SetActive(day == today);
  Locked->SetActive(day > today);
}

void PopupReward::OnCreate() {
  if (!Instance) Instance = this;
  // Trying to dismiss the popup brings up a message and does not close it.
  view_.popup->dismiss = [] { ShowToast("Claim your reward first."); };
  OnVideoReward(VideoPurpose::DoubleReward, *this, &PopupReward::AddTotalDoubleRewardVideoMethod);
}

void PopupReward::OnUpdate() {
  // Reads and clears the flag in one step, so one video leads to one attempt to pay.
  if (std::exchange(DBReward, false)) DoubleCompletedClaim();
}

void PopupReward::Show(int day) {
  // Keeps the day a valid index into RewardItems, which must hold an entry for each day.
  _currentDay = std::clamp(day, 0, kLastDay);
  on_offer_ = true;
  offered_at_ = LocalTicksNow();
  for (int cell = 0; cell <= kLastDay; ++cell) view_.RewardItems[cell].Show(cell, _currentDay);

  const int coins = view_.RewardItems[_currentDay].Value;
  view_._VirtualCurrencyText->text = Abbreviated(wallet::Coins());
  view_._CurrentDayValue->text = std::to_string(coins);
  // The fraction in hand is dropped before adding: 12.7 coins and a reward of 50 make 62.
  view_._TotalValueTxt->text = Abbreviated(std::trunc(wallet::Coins()) + coins);
  view_.popup->Open();
}

void PopupReward::ClaimX1() {
  PlayClick();
  // Pay comes first in the test, so a tap that paid nothing brings no advertisement.
  if (Pay(1) && AdsManager::Instance) AdsManager::Instance->ShowAllInterstial();
}

void PopupReward::ClaimX2() { RequestRewardedVideo(VideoPurpose::DoubleReward); }

bool PopupReward::Pay(int factor) {
  constexpr float kLingerSeconds = 0.01f;
  // Takes the offer down before anything is paid, so a second tap, or a video that ends after a
  // plain claim, gets nothing.
  if (!std::exchange(on_offer_, false)) return false;

  PlayerData& player = PlayerDataManager::pPlayerData();
  // Claimed for the day that offered it, though midnight may have passed since: the next day brings its own.
  player.DailyRewardLastTime = offered_at_;
  // Claiming day 3 stores 4, but claiming the last day stores that same day again, never one past
  // the end.
  player.DailyRewardCycleCount = std::min(_currentDay + 1, kLastDay);

  const RewardItem1& today = view_.RewardItems[_currentDay];
  today.Check->Show();
  wallet::Credit(Money::Coins(factor * today.Value));
  UIGameMode::p_DailyCoinRewardMethod();
  After(kLingerSeconds, &PopupReward::AA);
  Claimed.Raise();
  return true;
}

}  // namespace carrom
