/*
 * Unlocks items in two ways that share the test `CanClaim`. `DealPieces` adds pieces, spends the
 * cost and passes on power points, while `Claim` spends nothing and selects the item.
 */
#include "progression/equipment/unlocking.h"

#include "progression/equipment/item_keys.h"
#include "progression/equipment/upgrades.h"
#include "progression/levels/experience.h"

namespace carrom::inventory {
namespace {

constexpr std::array<int, kRarityCount> kCoinsPerSurplusPiece{50, 100, 200, 500};

void CountUnlockedStriker(Rarity rarity) {
  if (rarity != Rarity::kEpic) return;
  keys::Unlock7shooters.Add();
  GainExperience(&LevelAllData::EquipmentPurchase);
}

void CountUnlockedPuckSet(Rarity rarity) {
  // Of the others, `kRare` has its own count and whatever remains goes to the epic one.
  if (rarity == Rarity::kStandard) return;
  (rarity == Rarity::kRare ? keys::Unlock7Marbles : keys::Unlock5EpicMarbles).Add();
  keys::TotalMarbleUnlocked.Add();
  GainExperience(&LevelAllData::EquipmentPurchase);
}

PowerGrant UnlockWithPieces(Item item) {
  const CatalogueEntry& entry = EntryOf(item);
  // Only the cost is taken: of 23 pieces with 20 needed, 3 stay and count towards a striker's
  // first upgrade.
  HeldKey(item).Add(-entry.to_unlock);
  OwnedKey(item).Set();
  if (item.kind == ItemKind::kStriker) {
    CountUnlockedStriker(entry.rarity);
  } else {
    CountUnlockedPuckSet(entry.rarity);
  }
  return PowerUnlockPowerPointValue(PointsForUnlock(item));
}

}  // namespace

PiecesDealt DealPieces(Item item, int count) {
  HeldKey(item).Add(count);
  // Read before the unlock, which lowers the pieces held and can change what is needed.
  PiecesDealt dealt{.progress = ProgressOf(item)};
  if (CanClaim(item)) {
    dealt.unlocked = true;
    dealt.grant = UnlockWithPieces(item);
  } else if (IsOwned(item) && !CanRise(item)) {
    // Pays for this deal's pieces only: 3 pieces at 100 coins each make 300.
    dealt.surplus_coins = count * kCoinsPerSurplusPiece[static_cast<int>(EntryOf(item).rarity)];
  }
  return dealt;
}

bool CanClaim(Item item) { return !IsOwned(item) && ProgressOf(item).IsComplete(); }

bool Claim(Item item) {
  if (!CanClaim(item)) return false;
  // Must come before `Select`, which refuses an item that is not owned.
  OwnedKey(item).Set();
  Select(item);
  if (item.kind == ItemKind::kStriker) CountUnlockedStriker(EntryOf(item).rarity);
  if (item.kind == ItemKind::kPower) keys::Unlock7Powers.Add();
  return true;
}

}  // namespace carrom::inventory
