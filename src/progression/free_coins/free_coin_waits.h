// The free coins' two waits.
#pragma once

#include "progression/cooldown.h"
#include "shell/data/keys.h"

namespace carrom {

/// After the 300-coin gift is claimed, three hours until the next.
inline constexpr Cooldown kGiftWait{keys::ClaimBtnFreeCoins, keys::CurrentTimeforFreeCoins, 3 * 60 * 60};
/// From the ladder's first step, half an hour until all its steps start again.
inline constexpr Cooldown kLadderWait{keys::ResetFreeCoins, keys::CurrentTimeforResetVideo, 30 * 60};

}  // namespace carrom
