// The card of one achievement or quest.
#pragma once

#include "progression/achievements/goals.h"
#include "shell/ui/kit.h"

namespace carrom {

/// Shows what the store says of its `goal`, and keeps no state of its own.
struct GoalCard {
  Goal goal;
  kit::BarView progress;
  Handle<Node> coins;  ///< The two icons from which the reward flies.
  Handle<Node> diamonds;
  // One of these three looks is shown.
  Handle<Node> running;
  Handle<Node> claimable;  ///< Holds the two buttons.
  Handle<Node> tick;
  Handle<Node> highlight;     ///< Lights the card while it is claimable.
  Handle<Animator> animator;  ///< Has the clip "Claim".

  void ShowProgress() const;
  void ShowState() const;
};

}  // namespace carrom
