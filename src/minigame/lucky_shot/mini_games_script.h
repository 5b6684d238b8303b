// The way into the Lucky Shot, on the home screen.
#pragma once

#include "shell/ui/kit.h"
#include "shell/ui/popup.h"

namespace carrom {

/// Offers the day's free entry for a video, and after that entries for diamonds.
class MiniGamesScript final : public Component {
 public:
  struct View {
    Handle<Popup> MiniGameCanvas;
    // One of the two is shown.
    Handle<Node> MiniGamesLuckyShotWatchVideoBtn;
    Handle<Node> MiniGamesLuckyShotDiamondBtn;
    kit::BadgeView badge;  ///< On the home screen's button, while the entry is free.
  };

  static inline Handle<MiniGamesScript> Instance;

  explicit MiniGamesScript(View view) : view_(std::move(view)) {}

  void Open();
  /// Shows the free entry or the paid one, as the day stands.
  void starttruefalseBtnUsed();
  void MiniGamesWatchVideo();
  /// Does nothing for a player who lacks the diamonds.
  void MiniGamesDiamondBtnMethod();

 private:
  void OnCreate() override;
  void OnStart() override { starttruefalseBtnUsed(); }
  void OnUpdate() override;
  void AddMiniGamesWatchVideo() { WVFCoins = true; }
  void VideoCompletedMiniGamesWatchVideo();
  void MiniGamesPopupOut();
  void PlayMiniGameScene();

  View view_;
  bool WVFCoins = false;  ///< A video has been watched, and is paid for in the next frame.
  TaskHandle entering_;
};

}  // namespace carrom
