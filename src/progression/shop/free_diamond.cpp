#include "progression/shop/free_diamond.h"

#include <fmt/format.h>

#include "shell/data/keys.h"

namespace carrom::free_diamond {

int VideosWatched() { return keys::FreeDiamondFillImage.Get(); }

std::optional<OwedReward> CountVideo() {
  if (keys::FreeDiamondFillImage.Add() < kVideosNeeded) return std::nullopt;
  keys::FreeDiamondFillImage.Set(0);
  keys::freediamonds100times.Add();
  keys::CurrentStoreWatchTimeforDiamond.SetNow();
  keys::ClaimStoreBtnWatchVideo.Set();
  return OwedReward(Money::Diamonds(1));
}

int SecondsOfRest() {
  constexpr int kRestSeconds = 120;
  if (!keys::ClaimStoreBtnWatchVideo.IsSet()) return 0;
  const int left = kRestSeconds - keys::CurrentStoreWatchTimeforDiamond.SecondsSince();
  if (left > 0) return left;
  keys::ClaimStoreBtnWatchVideo.Clear();
  return 0;
}

std::string RestText(int seconds) { return fmt::format(" {:02}m {:02}s ", seconds / 60 % 60, seconds % 60); }

}  // namespace carrom::free_diamond
