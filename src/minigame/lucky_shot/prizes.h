// What a Lucky Shot costs, and what it can win.
#pragma once

#include <array>

#include "match/match_types.h"
#include "shell/data/wallet.h"

namespace carrom::lucky_shot {

/// The price of a replay, and of an entry once the day's free one is used.
inline constexpr Money kPrice = Money::Diamonds(10);

/// One of the target's rings. It holds the queen when she touches it.
struct Ring {
  const char* name;  ///< Of its node, and its tag.
  int coins;
  const char* clip;  ///< The target's animation when this prize is won.
  const char* picture;
  const char* heap;  ///< The picture of the prize.
  float radius;      ///< In the units of the board.
};

/// From the middle outwards, and so from the largest prize to the smallest.
inline constexpr std::array<Ring, 3> kRings{{
    {tag::kYellowRing, 5000, "YellowAnim", "LuckyShot/RingYellow", "Heaps/Coins4", 0.26f},
    {tag::kRedRing, 2000, "RedAnim", "LuckyShot/RingRed", "Heaps/Coins2", 0.56f},
    {tag::kGreenRing, 500, "GreenAnim", "LuckyShot/RingGreen", "Heaps/Coins0", 0.86f},
}};

/// The target's pocket pays as this ring does.
inline constexpr const Ring& kTopPrize = kRings.front();

/// The middle of the target that belongs to a pocket, from the centre of the surface.
constexpr Vec2 TargetCentre(Vec2 pocket) { return pocket * 0.55f; }

}  // namespace carrom::lucky_shot
