// Choosing a shot by plain ghost-ball geometry.
#pragma once

#include "match/match_types.h"

namespace carrom {

struct ShotPlan {
  float x = 0;      ///< Where on its baseline the striker goes, in the world.
  Vec2 direction;   ///< At unit length.
  float force = 1;  ///< The share of the striker's force.
};

/// The easiest direct pot for the side to play; without one, a hard shot at one of its pieces.
ShotPlan PlanShot(RandomSource& chance);

}  // namespace carrom
