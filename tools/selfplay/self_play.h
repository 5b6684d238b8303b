// One whole match, from a new player's first start to the winner.
#pragma once

#include <cstdint>
#include <ostream>

#include "selfplay/match_setup.h"

namespace carrom {

/// Plays it in a throw-away data folder and reports it to `out`. The seed decides everything, the toss
/// against the computer too. Whatever goes wrong throws a `DriveError`. For `rungs` see `MatchReport`.
void PlayWholeMatch(MatchSetup setup, std::uint64_t seed, std::ostream& out, bool rungs = false);

}  // namespace carrom
