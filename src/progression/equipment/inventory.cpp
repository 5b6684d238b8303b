/*
 * Reads ownership, progress and statistics afresh from the stored keys, and turns a selection into
 * the values that other screens read. `Select` copies an item's statistics and names to keys of
 * their own, so those copies go stale when a statistic changes, until `Select` runs again. The
 * other queries rest on `IsOwned`.
 */
#include "progression/equipment/inventory.h"

#include <algorithm>
#include <tuple>

#include "match/controller/game_manager.h"
#include "progression/equipment/item_keys.h"
#include "progression/equipment/upgrades.h"

namespace carrom::inventory {
namespace {

// `values` must stand in the order of `Stat`: force, aim, time. The cast comes first, so that the
// division keeps its fraction.
void StoreBarValues(Item item, const std::array<FloatKey, kStatCount>& values) {
  const Stats stats = StatsOf(item);
  for (int stat = 0; stat < kStatCount; ++stat) values[stat].Set(static_cast<float>(stats[stat]) / kBarSteps);
}

void StoreProfileTexts(Item item, const TextKey& name, const TextKey& rarity) {
  name.Set(EntryOf(item).name);
  rarity.Set(NameOf(EntryOf(item).rarity));
}

}  // namespace

// Only an owned striker is upgraded, so one that has risen is owned even if its flag was lost.
bool IsOwned(Item item) {
  return OwnedKey(item).IsSet() || (item.kind == ItemKind::kStriker && UpgradesOf(item.index) > 0);
}

Progress ProgressOf(Item item) {
  const int to_unlock = EntryOf(item).to_unlock;
  // What is held is not capped, so it can exceed what is needed. A striker that took 10 pieces to
  // unlock and has risen once needs 10 * (5 + 2) / 2 = 35.
  return {HeldKey(item).Get(),
          CanRise(item) ? PiecesForUpgrade(to_unlock, UpgradesOf(item.index)) : to_unlock};
}

Stats StatsOf(Item item) {
  // `StatKey` takes any kind but a striker for a power, so a puck set must not reach it.
  if (item.kind == ItemKind::kPuckSet) return {};
  return {StatKey(item, kForce).Get(), StatKey(item, kAim).Get(), StatKey(item, kTime).Get()};
}

Item Selected(ItemKind kind) { return {kind, SelectedKey(kind).Get()}; }

bool Select(Item item) {
  if (!IsOwned(item)) return false;
  SelectedKey(item.kind).Set(item.index);
  switch (item.kind) {
    case ItemKind::kStriker:
      StoreBarValues(
          item, {keys::PlayerShooterForceValue, keys::PlayerShooterAimValue, keys::PlayerShooterTimeValue});
      StoreProfileTexts(item, keys::ProfileStrikerWavetext, keys::ProfileStrikerStandardtext);
      break;
    case ItemKind::kPower:
      StoreBarValues(item,
                     {keys::PlayerPowerForceValue, keys::PlayerPowerAimValue, keys::PlayerPowerTimeValue});
      break;
    case ItemKind::kPuckSet:
      GameManager::Instance->m_PucksImage.SetSpriteSelect(item.index);
      StoreProfileTexts(item, keys::profilemarblewavetext, keys::profilemarbleStandardtext);
      break;
  }
  return true;
}

std::vector<Item> ListOrder(ItemKind kind) {
  std::vector<Item> items = AllOf(kind);
  // Tuples compare from the left and false sorts before true. The fill is negated to put the
  // fullest first: 12 of 20 gives -0.6, ahead of 5 of 20 at -0.25. Ties keep the order of `AllOf`.
  std::ranges::stable_sort(items, {}, [selected = Selected(kind)](Item item) {
    const bool locked = !IsOwned(item);
    return std::tuple(item != selected, locked, locked ? -ProgressOf(item).Fill() : 0);
  });
  return items;
}

}  // namespace carrom::inventory
