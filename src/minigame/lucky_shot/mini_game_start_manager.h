// The Lucky Shot's one shot, and what it wins.
#pragma once

#include "minigame/lucky_shot/prizes.h"
#include "minigame/step_machine.h"

namespace carrom {

/// Allows one shot, waits for the board to come to rest and decides the prize by the rings that hold the
/// queen, or at once when she drops into the target's pocket. The script's piece is the queen.
class MiniGameTutorialStartManager final : public StepMachine {
 public:
  static inline Handle<MiniGameTutorialStartManager> Instance;

  /// `glow` lights the queen from the start of play until she is potted or has missed.
  MiniGameTutorialStartManager(Script script, Handle<Node> glow)
      : StepMachine(std::move(script)), GlowObj(std::move(glow)) {}

  /// The queen has come to rest, and the rings may report.
  bool TriggerOn = false;

  /// The striker is back on its baseline before the prize is decided, but there is no second shot.
  bool IsAtPullStep() const override { return !shot_taken_ && StepMachine::IsAtPullStep(); }
  /// Nothing is put back.
  void ResetPucksPosition() override {}
  /// That ring holds the queen. Of all that do, the best one pays.
  void Report(const lucky_shot::Ring& ring);

  /// The exit: on to the next layout, and home to the offer of a rewarded interstitial.
  void OnTutorialComplete();
  /// The replay, on the next layout, for a player who has the diamonds.
  void OnTutorialYesButton();
  /// Goes home, unless a prize is still to be collected.
  void OnBackKey();

 private:
  void OnCreate() override;
  void OnFixedStep() override;
  void OnPlayBegun() override;
  void StrikerMovementStopped() override;
  void OnPotted(CarromMen& puck, Pockets& pocket) override;
  void OnFoul() override;

  Routine DetectQueenMovement();
  void LateCall();
  void CompleteCong(const lucky_shot::Ring& prize);
  void Miss();
  void SoundWin();
  bool IsDecided() const { return shot_taken_ && !IsAt(TutorialType::PullTutorial); }

  Handle<Node> GlowObj;
  bool shot_taken_ = false;
  const lucky_shot::Ring* best_ring_ = nullptr;
  TaskHandle watch_;
};

/// Sits on one ring of the target, whose node has a trigger collider, and reports once that it holds the
/// resting queen.
class CheckLuckyshoottrigger final : public Component {
 public:
  explicit CheckLuckyshoottrigger(const lucky_shot::Ring& ring) : ring_(ring) {}

 private:
  void OnTriggerStay(Collider& other) override;

  const lucky_shot::Ring& ring_;
};

}  // namespace carrom
