// A player made of code.
#pragma once

#include <cstdint>

#include "drive/driver.h"
#include "selfplay/shot_plan.h"

namespace carrom {

/// Plays whichever side a person would, through real touches on the slider and the striker.
class ScriptedPlayer {
 public:
  /// Each aim is off by up to `aim_error` degrees either way.
  explicit ScriptedPlayer(Driver& game, std::uint64_t seed = 1, float aim_error = 1)
      : game_(game), chance_(seed), aim_error_(aim_error) {}

  /// Waits until a person may shoot or the match is over; true for the first.
  bool WaitForTurn();
  /// Plays the best shot that it sees, if its turn comes, and says whether it did. It returns with the
  /// striker under way.
  bool TakeTurn();
  /// Takes every turn of a person's until the match is over.
  void PlayMatch();

  // The gestures, for a shot of one's own.

  /// Drags the slider of the side to play until the striker is at that world x.
  void Slide(float x);
  /// Pulls back and lets go.
  void Shoot(Vec2 direction, float force);
  void Play(const ShotPlan& plan);

 private:
  Driver& game_;
  RandomSource chance_;
  float aim_error_;
};

}  // namespace carrom
