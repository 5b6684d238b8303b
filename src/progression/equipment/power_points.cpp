/*
 * Gives points to one power at a time, worked out from the ownership flags instead of being
 * stored. The tables set what each unlock or upgrade earns.
 */
#include "progression/equipment/power_points.h"

#include "progression/equipment/item_keys.h"

namespace carrom::inventory {
namespace {

using PointsByRarity = std::array<int, kRarityCount>;

// The tables are indexed by the value of `Rarity`, so their entries must follow its order.
constexpr PointsByRarity kStrikerUnlocked{5, 10, 15, 50};
constexpr PointsByRarity kPuckSetUnlocked{5, 10, 25, 0};
constexpr PointsByRarity kStrikerUpgraded{10, 15, 20, 50};

int PointsOf(Item item, const PointsByRarity& table) { return table[static_cast<int>(EntryOf(item).rarity)]; }

}  // namespace

std::optional<Item> PowerInProgress() {
  // Finds the highest owned power. The search stops at 0 without testing it, so power 0 is never
  // the one in progress.
  int last_owned = kPowerCount - 1;
  while (last_owned > 0 && !IsOwned(Item::Power(last_owned))) --last_owned;
  if (last_owned == kPowerCount - 1) return std::nullopt;
  return Item::Power(last_owned + 1);
}

int PointsForUnlock(Item item) {
  return PointsOf(item, item.kind == ItemKind::kStriker ? kStrikerUnlocked : kPuckSetUnlocked);
}

int PointsForUpgrade(int striker) { return PointsOf(Item::Striker(striker), kStrikerUpgraded); }

PowerGrant PowerUnlockPowerPointValue(int points) {
  const std::optional<Item> power = PowerInProgress();
  if (!power) return {};

  // Added before the progress is read, so the grant includes the points. From 18 of 20, 5 points
  // give 23 of 20: this power unlocks, and the next gains nothing.
  HeldKey(*power).Add(points);
  const Progress progress = ProgressOf(*power);
  if (progress.IsComplete()) {
    OwnedKey(*power).Set();
    keys::Unlock7Powers.Add();
  }
  return {*power, points, progress};
}

}  // namespace carrom::inventory
