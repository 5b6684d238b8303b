#include "progression/equipment/upgrades.h"

#include <numeric>

#include "progression/equipment/item_keys.h"
#include "shell/data/wallet.h"
#include "shell/prelude.h"

namespace carrom::inventory {
namespace {

constexpr int kStoredPerUpgrade = 10;
constexpr int kCoinsPerStep = 500;

/// The statistic that the next upgrade raises, drawn now if it has not been. It is stored counting from 1.
Stat checkUpgradeUpdateValueMethod(int striker) {
  const FlagKey is_drawn = keys::PlayerShooterUpgradeValue(striker);
  const IndexKey drawn = keys::PlayerShooterUpgradeUpdateFillValue(striker);
  // A draw is cleared together with its flag, so a statistic without its flag was drawn, and the flag lost.
  if (drawn.Get() == 0) drawn.Set(Random().Int(1, kStatCount + 1));
  is_drawn.Set();
  return static_cast<Stat>(drawn.Get() - 1);
}

void ClearDraw(int striker) {
  keys::PlayerShooterUpgradeValue(striker).Clear();
  keys::PlayerShooterUpgradeUpdateFillValue(striker).Set(0);
}

/// At the striker's first upgrade: one that is further on was counted at its first, even if its flag was
/// lost.
void CountStandardOnce(int striker) {
  const FlagKey counted = keys::UpgradedAchivShooter(striker);
  if (EntryOf(Item::Striker(striker)).rarity != Rarity::kStandard || counted.IsSet() ||
      UpgradesOf(striker) > 1)
    return;
  counted.Set();
  keys::Upgrade7standardshooters.Add();
}

}  // namespace

int UpgradesOf(int striker) { return keys::PlayerShooterLevel(striker).Get() / kStoredPerUpgrade; }

bool CanRise(Item item) {
  return item.kind == ItemKind::kStriker && IsOwned(item) && UpgradesOf(item.index) < kMostUpgrades;
}

std::optional<UpgradeOffer> OfferUpgrade(int striker) {
  const Item item = Item::Striker(striker);
  if (!CanRise(item) || !ProgressOf(item).IsComplete()) return std::nullopt;
  const Stats stats = StatsOf(item);
  return UpgradeOffer{std::reduce(stats.begin(), stats.end()) * kCoinsPerStep,
                      checkUpgradeUpdateValueMethod(striker)};
}

std::optional<PowerGrant> Upgrade(int striker) {
  const std::optional<UpgradeOffer> offer = OfferUpgrade(striker);
  if (!offer || !wallet::Spend(Money::Coins(offer->price))) return std::nullopt;

  const Item item = Item::Striker(striker);
  HeldKey(item).Add(-ProgressOf(item).needed);
  keys::PlayerShooterLevel(striker).Add(kStoredPerUpgrade);
  StatKey(item, offer->raises).Add();
  ClearDraw(striker);
  // Selecting stores the values that the match reads.
  if (Selected(ItemKind::kStriker) == item) Select(item);
  CountStandardOnce(striker);
  return PowerUnlockPowerPointValue(PointsForUpgrade(striker));
}

}  // namespace carrom::inventory
