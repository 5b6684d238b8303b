/*
 * Writes a veteran's progress straight into the live player data, wallet, inventory and chest
 * slots, has one frame save it, then restarts the game on the result.
 */
#include "monkey/rich_save.h"

#include "chests/chest_slots.h"
#include "progression/equipment/item_keys.h"
#include "shell/data/player_data_manager.h"
#include "shell/data/wallet.h"

namespace carrom {

void MakeRichSave(Driver& driver) {
  constexpr int kLevel = 42;
  constexpr Money kSavings{250'000'000, 40'000};
  constexpr int kSparePieces = 60;
  constexpr int kBestTable = 5;

  PlayerData& player = PlayerDataManager::pPlayerData();
  player.Level = kLevel;
  player.XP = 0.4f;
  player.GameStats.TotalGamePlayed = 900;
  player.GameStats.TotalGameWon = 510;
  player.GameStats.HighestCoinLevel = 5'000'000;
  player.GameStats.BestWinStreak = 17;
  player.FirsttimerewardNotOpen = false;
  PlayerDataManager::pDeviceData()._IsTutorialPlayed = true;
  // Credit adds to the balance, so coins the player already had stay on top of these savings.
  wallet::Credit(kSavings);

  for (const ItemKind kind : kItemKinds) {
    for (const Item item : AllOf(kind)) {
      // Owning an item and holding spare pieces of it are separate keys, so both are set for every
      // item.
      inventory::OwnedKey(item).Set();
      inventory::HeldKey(item).Set(kSparePieces);
    }
  }
  const ChestType kinds[] = {ChestType::Gold, ChestType::Diamond, ChestType::Silver, ChestType::Platinum};
  // From the arena of that table.
  for (const ChestType kind : kinds) chest_slots::Store(kind, kBestTable, "Victory Street");
  chest_slots::StartUnlocking(0);

  // Must stay between the edits and the restart, which would otherwise come up without them.
  driver.Frame();  // which saves
  driver.Restart();
}

}  // namespace carrom
