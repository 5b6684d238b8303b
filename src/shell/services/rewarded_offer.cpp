/*
 * Decides when the rewarded interstitial is offered and counts down to it. The flag for a return
 * home, or the closing of another popup, leads to `ShowDiamondPopup`; the countdown, started when
 * its component is enabled, closes the offer and calls for the ad.
 */
#include "shell/services/rewarded_offer.h"

#include "match/controller/game_manager.h"
#include "shell/services/ads_manager.h"

namespace carrom {

void RewardInterstialCanvas::OnCreate() {
  if (!Instance) Instance = this;
}

void RewardInterstialCanvas::OnStart() {
  if (std::exchange(GameManager::Instance->MiniGameHomeInterstial, false)) ShowDiamondPopup();
}

void RewardInterstialCanvas::ShowDiamondPopup() {
  AdsManager& ads = *AdsManager::Instance;
  ads.IsRewardedInterstitialLoaded() ? popup_->Open() : ads.RequestAndLoadRewardedInterstitialAd();
}

void RewardInterstialCanvas::MiniGameClosePopup() {
  constexpr float kDelaySeconds = 0.2f;
  After(kDelaySeconds, &RewardInterstialCanvas::ShowDiamondPopup);
}

void RewardInterstialCanvas::SpinGameClosePopup() {
  constexpr float kDelaySeconds = 0.6f;
  After(kDelaySeconds, &RewardInterstialCanvas::ShowDiamondPopup);
}

Routine ReWArdInterstialAdController::StartrewardAdTimer() {
  constexpr int kCountdownSeconds = 3;
  // Writes 3, 2, 1 and 0 a second apart, so the ad is called for about three seconds after the
  // first text; the 0 is not held.
  for (int left = kCountdownSeconds; left >= 0; --left) {
    TimerChangetext->text = "AD STARTING IN " + std::to_string(left);
    if (left > 0) co_await Seconds(1);
  }
  RewardInterstialCanvas::Instance->CoindiamonOnHidePopUp();
  // If the ad is no longer loaded by now, this shows nothing and just requests the next one.
  AdsManager::Instance->ShowRewardedInterstitialAd();
}

}  // namespace carrom
