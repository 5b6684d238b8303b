// The prize wheel.
#pragma once

#include "progression/wheel/wheel_prizes.h"
#include "shell/audio/audio_ref.h"
#include "shell/ui/kit.h"
#include "shell/ui/popup.h"

namespace carrom {

/// Spins for a free spin or a video, stops on a segment drawn beforehand, and pays its prize once: plain, or
/// doubled by a video. From the spin until the collect it can be neither spun nor closed; a prize that
/// was left behind by quitting is offered when the wheel is next opened.
class SpinWheel final : public Component {
 public:
  static inline Handle<SpinWheel> Instance;

  struct View {
    Handle<Popup> screen;
    Handle<Node> wheel;
    Handle<Animator> pointer;  ///< Has the clip "Tick".
    Handle<Animator> lights;   ///< Has the flag "Spinning".
    Handle<Button> FreespinButton;
    Handle<Button> WatchVideoSpinButton;
    Handle<Label> FreeSpintxtvalue;
    kit::BadgeView FreeSpinRewardtxtvalue;  ///< On the home screen's button.
    Handle<Image> Coinobject;
    Handle<Image> Diamondobject;

    Handle<Popup> RewardBg;
    // The look of each kind of prize.
    Handle<Node> RewardCoin1;
    Handle<Node> RewardDiamond;
    Handle<Node> RewardFreeSpin2;
    Handle<Node> RewardXp3;
    Handle<Label> amount;
    Handle<Button> CollectButton;
    Handle<Button> collect_doubled;
  };

  explicit SpinWheel(View view) : view_(std::move(view)) {}

  void Open();
  void CloseButtonMethod();
  void FreeSpinMethod();
  void WatchVideoFreeSpin();
  void CollectMethod();
  void Collect2xmethod();

 private:
  enum class State { kIdle, kTurning, kPrizeShown };

  void OnCreate() override;
  void OnUpdate() override;
  bool spinning() const { return state_ != State::kIdle; }

  void AddWatchVideoFreeSpin() { FreeSpin = true; }
  void AddWatchVideoCollect2xSpin() { Collect2x = true; }
  void VideoCompletedWatchVideoFreeSpin();
  void videoCompletedCollect2xUsed();

  void Spin();
  /// Turns the wheel for `time` seconds to `maxAngle`. Angles are anticlockwise: at `anglePerItem` times i
  /// the pointer is on segment i.
  Routine SpinTheWheel(float time, float maxAngle);
  void TurnTo(float angle);
  void ShowPrize();

  /// Ends the spin and gives its experience; false when no prize is waiting.
  bool TakePrize();
  /// Gives `factor` times the prize, with no flight.
  void PayAtOnce(int factor);
  /// Leaves only those buttons on that have a use in `state`.
  void Enter(State state);
  /// Shows the button that goes with the free spins in hand.
  void CallButtonMethod();
  void freespintxtvaluemethod();
  void BB() { view_.RewardBg->Close(); }

  View view_;
  AudioRef _PlaySpinAudio{"Spin"};
  State state_ = State::kIdle;
  int itemNumber = 0;  ///< The segment drawn.
  // A video has earned a spin or a doubled collect, which the next frame gives.
  bool FreeSpin = false;
  bool Collect2x = false;
};

}  // namespace carrom
