// An owned striker rises five times, each time by one step of one statistic, for coins and pieces.
#pragma once

#include <optional>

#include "progression/equipment/power_points.h"

namespace carrom {

inline constexpr int kMostUpgrades = 5;

struct UpgradeOffer {
  int price = 0;  ///< In coins.
  Stat raises = kForce;
};

namespace inventory {

/// The pieces that the next upgrade takes, after `upgrades` of a striker that `to_unlock` pieces unlocked:
/// 2.5 times as many at first, and one time more at each level, rounded down.
constexpr int PiecesForUpgrade(int to_unlock, int upgrades) { return to_unlock * (5 + 2 * upgrades) / 2; }

/// From 0 to `kMostUpgrades`. The level that the player reads is one more.
int UpgradesOf(int striker);
/// Whether it is an owned striker below the highest level.
bool CanRise(Item item);

/// The upgrade that the striker's pieces cover, if there is one. The first look at an offer draws the
/// statistic that it raises, and that draw stands until the upgrade is taken.
std::optional<UpgradeOffer> OfferUpgrade(int striker);

/// Takes the offer: charges coins and pieces, raises the level and the statistic, counts towards the
/// achievement and returns the power points earned. Without an offer, or the coins for it, it returns
/// nothing.
std::optional<PowerGrant> Upgrade(int striker);

}  // namespace inventory
}  // namespace carrom
