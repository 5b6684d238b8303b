// Three videos earn one diamond, after which the offer rests for two minutes.
#pragma once

#include <optional>
#include <string>

#include "shell/data/owed_reward.h"

namespace carrom::free_diamond {

inline constexpr int kVideosNeeded = 3;
/// How long the offer rests after a diamond.
inline constexpr int kRestSeconds = 120;

/// Towards the next diamond.
int VideosWatched();
/// Counts a video. The last one begins the rest, counts towards the achievement and returns the diamond.
std::optional<OwedReward> CountVideo();

/// How long the offer still rests, by the device's clock. At 0 the rest is over for good.
int SecondsOfRest();
/// " 01m 05s "; from an hour on, " 01h 00m 05s ", with all the hours however many.
std::string RestText(int seconds);

}  // namespace carrom::free_diamond
