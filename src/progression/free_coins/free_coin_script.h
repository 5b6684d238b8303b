// Three ways to coins that cost nothing.
#pragma once

#include <vector>

#include "shell/ui/kit.h"
#include "shell/ui/popup.h"

namespace carrom {

/// The free-coins screen: a gift every three hours, a video without limit, and a ladder of five videos that
/// starts afresh half an hour after its first step. The waits go by the device's clock.
class FreeCoinScript final : public Component {
 public:
  static inline Handle<FreeCoinScript> Instance;
  static constexpr int kCoins = 300;  ///< Of the gift, and of the video.
  static constexpr int kLadderLevel = 3;

  struct LadderStep {
    Handle<Node> coins;  ///< Where its flight starts.
    // One of these three is shown.
    Handle<Node> collect;
    Handle<Node> locked;
    Handle<Node> collected;
  };

  struct View {
    Handle<Popup> popup;
    kit::BadgeView badge;  ///< On the home screen's button, while the gift waits.

    Handle<Node> gift;  ///< Where the gift's flight starts.
    Handle<Node> ClaimBtn;
    Handle<Node> TimerObj;
    Handle<Label> timer;
    Handle<Node> Freecoinstartpartical;  ///< Where the video's flight starts.

    Handle<Node> PopupMain;       ///< The ladder.
    Handle<Node> PopupFreeCoins;  ///< What stands in its place below `kLadderLevel`.
    std::vector<LadderStep> steps;
    Handle<Node> ResetRelated;
    Handle<Label> ResetTimeTxt;
  };

  explicit FreeCoinScript(View view) : view_(std::move(view)) {}

  /// Opens the screen.
  void CheckPopupUsed();
  void ClosePopup() { view_.popup->Close(); }
  /// Takes the gift.
  void claimbtn();
  void WatchVideoFreeCoins();
  /// Asks for the video of ladder step `No`, counted from 1.
  void WatchVideoFreeReward(int No);

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

  void AddWatchVideoFreeCoins() { WVFCoins = true; }
  void AddWatchVideoFreeReward() { WVFReward = true; }
  void VideoCompletedWatchVideoFreeCoins();
  void VideoCompletedWatchVideoFreeReward(int No);

  void FollowGiftWait();
  void FollowLadderWait();
  /// Takes the ladder back to its first step.
  void ResetAllData();
  /// Shows each step as collected, on offer or locked.
  void AllLocedObjectFalse();

  View view_;
  // A video has earned its coins, which the next frame pays.
  bool WVFCoins = false;
  bool WVFReward = false;
};

}  // namespace carrom
