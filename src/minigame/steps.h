// The records that the tutorial and the Lucky Shot are scripted with.
#pragma once

#include <string>

#include "match/match_types.h"

namespace carrom {

/// What a step asks of the player. The striker can be shot only in `PullTutorial`.
enum class TutorialType {
  None,
  TutorialStart,
  DragTutorial,
  SetTrajectory,
  PullTutorial,
  Missed,
  TutorialComplete
};

/// One step of a scene's sequence.
struct TutorialSequenceData {
  static constexpr char kNoHint[] = "Default";

  TutorialType _TutorialType = TutorialType::None;
  std::string _TutString = kNoHint;  ///< The hint animator's clip for this step.
};

/// What a scene shows for one input scheme. A scene without hints leaves the last two empty.
struct ControlData {
  ControlType _ControlType = ControlType::StrikerPull;
  Handle<Node> _Striker;
  Handle<Node> _ControlUI;              ///< Shown while the player may shoot.
  Handle<Animator> _ControlGameObject;  ///< Has each step's clip, and "Exit".
  Handle<Node> _FingurGameObject;
};

}  // namespace carrom
