// The short way into a match.
#pragma once

#include "drive/driver.h"
#include "match/match_types.h"

namespace carrom {

struct MatchSetup {
  Variant variant = Variant::kDiscPool;
  int table = 0;
  bool two_players = true;       ///< Else against the computer.
  Turn opener = Turn::PLAYER_1;  ///< In pass-and-play it is always player 1.
};

/// Chooses as the home screen and the opponent search would, without a fee, and loads the variant's scene.
void StartMatch(Driver& game, const MatchSetup& setup);

}  // namespace carrom
