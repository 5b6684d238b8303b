// What the tutorial and the Lucky Shot have in common: a queue of steps that the player's touches work off.
#pragma once

#include <deque>
#include <vector>

#include "engine/input/touch.h"
#include "match/tutorial_guide.h"
#include "minigame/steps.h"
#include "shell/scene_names.h"
#include "shell/ui/popup.h"

namespace carrom {

class Pockets;
class Striker;

/// Follows the player through the slide and the pull, plays the hints and announces the step to the scene's
/// panel. What a shot leads to is for the scene's own manager to say.
class StepMachine : public TutorialGuide {
 public:
  struct Script {
    std::vector<TutorialSequenceData> _tutorialSequence;
    std::vector<ControlData> _ControlData;
    Handle<Node> _CarromPuck;  ///< The piece to be shot at.
    Handle<Node> CircleAnim;   ///< Rings the striker until it is touched.
    Handle<Popup> panel;
  };

  /// The current step, and whether the panel has buttons for it. Raised 0.15 s after the step has begun, and
  /// again after each touch that matters to it.
  static inline Event<TutorialType, bool> TutMessage;

  /// The current step; null when none is left.
  const TutorialSequenceData* PlayTutorial() const {
    return mTutQueue.empty() ? nullptr : &mTutQueue.front();
  }
  bool IsAt(TutorialType step) const { return !mTutQueue.empty() && mTutQueue.front()._TutorialType == step; }
  bool IsAtPullStep() const override { return IsAt(TutorialType::PullTutorial); }

  /// The panel's Start button.
  void OnTutorialStart();

 protected:
  explicit StepMachine(Script script);

  void OnCreate() override;

  /// Drops the current step.
  void CheckNextTut();
  /// Plays the current step's hint, or "Exit" while `isTutCompleted`, and announces the step.
  void PlayNextTut();
  /// Plays the current step's hint from its start.
  void ShowHint();
  /// The player has understood: the hint bows out, and is stopped after `seconds`.
  void DismissHint(float seconds);
  /// Drops the pull step for good, and clears the controls away a little later.
  void FinishShooting();
  virtual void DisblePucks();
  /// What each of the panel's last buttons ends with: the click, and that scene at once.
  void Leave(std::string next_scene);

  Script script_;
  std::deque<TutorialSequenceData> mTutQueue;
  Handle<Striker> mStriker;

 private:
  /// The panel has been left by its Start button.
  virtual void OnPlayBegun() {}
  virtual void StrikerMovementStopped() = 0;
  virtual void OnPotted(CarromMen& puck, Pockets& pocket) = 0;
  virtual void OnFoul() = 0;

  void OnStart() override;
  void OnStrikerInit(Striker& striker);
  void SetInitialUI();
  void UpdateTutUI();

  void OnTouchBegan(const Touches& touches);
  void OnTouchEnded();
  void StrikerMovementStarted();
  /// Whether the touch is on something of that tag. One that is on nothing repeats the last answer.
  bool IsTouching(const Touches& touches, std::string_view tag);

  void ExitHint();
  void DragingControl() { ShowHint(); }
  void PullControl();
  void DisableAnimator();
  void HideFinger() const;

  ControlData mControlData;
  bool isTutCompleted = false;
  bool mTouchingStriker = false;
};

}  // namespace carrom
