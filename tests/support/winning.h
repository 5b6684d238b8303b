// Beating the computer, quickly and whatever the seed.
#pragma once

#include "drive/driver.h"

namespace carrom {

/// Wins with one real shot by touch, from a board on which player 1 has a single easy man left. Call it in
/// the opponent search, where it also sees that player 1 opens, or at the start of a match that player 1
/// opens. It returns at the game over, ahead of the interstitial and the result panel.
void WinMatch(Driver& game);

/// The same from the home screen, by way of the "Disc Pool" table on that page and its fee, and home again.
void WinAndGoHome(Driver& game, int page = 0);

}  // namespace carrom
