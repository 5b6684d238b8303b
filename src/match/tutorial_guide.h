// What the match code needs of the tutorial and the Lucky Shot.
#pragma once

#include "shell/prelude.h"

namespace carrom {

/// The base of their step managers. The newest one is consulted in the mode `TUTORIAL`.
class TutorialGuide : public Component {
 public:
  TutorialGuide() { current_ = this; }

  /// Makes the match controller ready for that scripted scene, on the first table, and loads it at once.
  static void Enter(std::string scripted_scene);

  /// Whether the striker and the pull-back take touches now; always outside the mode `TUTORIAL`.
  static bool AllowsTouch();
  /// Has the guide, if there is one, set its pieces up for another shot.
  static void PrepareNextShot();

  /// The current step is the one in which the player shoots.
  virtual bool IsAtPullStep() const = 0;
  virtual void ResetPucksPosition() = 0;

 private:
  static TutorialGuide* InCharge();

  static inline Handle<TutorialGuide> current_;
};

}  // namespace carrom
