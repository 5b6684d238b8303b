// The offer of a rewarded interstitial to a player who comes home from the Lucky Shot.
#pragma once

#include "shell/prelude.h"
#include "shell/ui/popup.h"

namespace carrom {

/// Opens the offer when the home screen starts, at most once for each return.
class RewardInterstialCanvas final : public Component {
 public:
  static inline Handle<RewardInterstialCanvas> Instance;

  explicit RewardInterstialCanvas(Handle<Popup> popup) : popup_(std::move(popup)) {}

  /// Opens the offer if an ad is ready, and else requests one for a later offer.
  void ShowDiamondPopup();
  void CoindiamonOnHidePopUp() { popup_->Close(); }
  /// Each shows the offer once another popup has had time to close.
  void MiniGameClosePopup();
  void SpinGameClosePopup();

 private:
  void OnCreate() override;
  void OnStart() override;

  Handle<Popup> popup_;
};

/// Counts down inside the offer while it is shown, and then starts the ad.
class ReWArdInterstialAdController final : public Component {
 public:
  explicit ReWArdInterstialAdController(Handle<Label> countdown) : TimerChangetext(std::move(countdown)) {}

 private:
  void OnEnable() override { StartRoutine(StartrewardAdTimer()); }
  void OnDisable() override { StopAllRoutines(); }
  Routine StartrewardAdTimer();

  Handle<Label> TimerChangetext;
};

}  // namespace carrom
