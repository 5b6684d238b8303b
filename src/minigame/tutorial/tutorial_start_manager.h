// The guided tutorial: slide, pull back, pot one man.
#pragma once

#include "minigame/step_machine.h"

namespace carrom {

/// Lets the player shoot at the scene's one man until it is potted, and leads on from the end panel.
class TutorialStartManager final : public StepMachine {
 public:
  struct View {
    Handle<Node> _CarromPuckInitPos;
    Handle<Animator> TurnTextBg;  ///< The banner across the board, with the clip "In".
    Handle<Label> TurnTxt;
  };

  TutorialStartManager(Script script, View view) : StepMachine(std::move(script)), view_(std::move(view)) {}

  /// Puts the man back where it started, unless it has been potted.
  void ResetPucksPosition() override;
  /// Shows `text` on the banner, with a vibration.
  void AnimationTextMiddle(std::string text);

  /// Goes home.
  void OnTutorialComplete() { Leave(scene::kHome); }
  /// Starts "Disc Pool" against the computer.
  void OnTutorialYesButton();

 private:
  void StrikerMovementStopped() override;
  void OnPotted(CarromMen& puck, Pockets& pocket) override;
  void OnFoul() override { AnimationTextMiddle("FOUL"); }
  void DisblePucks() override;

  View view_;
};

}  // namespace carrom
