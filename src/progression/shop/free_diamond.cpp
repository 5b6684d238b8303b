/*
 * Counts videos towards a diamond and times the rest that follows, with its state in shared keys
 * instead of an object.
 */
#include "progression/shop/free_diamond.h"

#include <fmt/format.h>

#include "progression/cooldown.h"
#include "shell/data/keys.h"

namespace carrom::free_diamond {
namespace {

constexpr Cooldown kRest{keys::ClaimStoreBtnWatchVideo, keys::CurrentStoreWatchTimeforDiamond, kRestSeconds};

}  // namespace

int VideosWatched() { return keys::FreeDiamondFillImage.Get(); }

// The first two videos return nothing. The third clears the count, so the next diamond takes three
// again.
std::optional<OwedReward> CountVideo() {
  if (keys::FreeDiamondFillImage.Add() < kVideosNeeded) return std::nullopt;
  keys::FreeDiamondFillImage.Set(0);
  keys::freediamonds100times.Add();
  kRest.Start();
  return OwedReward(Money::Diamonds(1));
}

int SecondsOfRest() { return kRest.SecondsLeft(); }

// 3599 still reads 59m 59s; 3600 is the first to show hours.
std::string RestText(int seconds) {
  constexpr int kHour = 60 * 60;
  if (seconds < kHour) return fmt::format(" {:02}m {:02}s ", seconds / 60, seconds % 60);
  return fmt::format(" {:02}h {:02}m {:02}s ", seconds / kHour, seconds / 60 % 60, seconds % 60);
}

}  // namespace carrom::free_diamond
