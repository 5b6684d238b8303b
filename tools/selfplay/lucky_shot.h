// Playing the Lucky Shot from code.
#pragma once

#include "drive/driver.h"

namespace carrom {

struct LuckyShotPlan {
  float x;        ///< On the baseline, in the units of the board.
  float degrees;  ///< The aim; 90 is straight ahead.
  float force;    ///< The share of the striker's force.
};

/// Goes straight to the Lucky Shot on that layout, and waits for its start panel.
void OpenLuckyShot(Driver& game, int layout);
/// Taps Start, slides and shoots. It returns with the striker under way.
void TakeLuckyShot(Driver& game, const LuckyShotPlan& plan);
/// Waits for the shot's outcome, and returns the coins that it has won.
int AwaitLuckyPrize(Driver& game);

}  // namespace carrom
