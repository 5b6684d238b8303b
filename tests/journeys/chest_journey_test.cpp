#include "progression/equipment/inventory.h"
#include "shell/data/wallet.h"
#include "support/chest_test.h"
#include "support/winning.h"

namespace carrom {
namespace {

using ChestJourney = ChestTest;

int PiecesDealtSoFar() {
  int pieces = 0;
  for (const ItemKind kind : {ItemKind::kStriker, ItemKind::kPuckSet}) {
    for (const Item item : AllOf(kind)) {
      const bool was_unlocked = item.index > 0 && inventory::IsOwned(item);
      pieces += inventory::ProgressOf(item).held + (was_unlocked ? EntryOf(item).to_unlock : 0);
    }
  }
  return pieces;
}

TEST_F(ChestJourney, AWonChestUnlocksOverARestartAndOpens) {
  wallet::Credit(Money::Coins(10'000));
  WinAndGoHome(*this, 4);

  Press("Chest0Locked");
  EXPECT_THAT(Texts(), testing::IsSupersetOf({"Amuse Park", "Gold Chest"}));
  Press("ChestStart");
  const int wait = GetTime(ChestType::Gold);
  Stop();
  MoveClock(wait);
  Restart();

  const Money before{wallet::Coins(), wallet::Diamonds()};
  Press("Chest0Ready");
  FinishCeremony(2);
  const ChestRecord& chest = WonChest(4, ChestType::Gold);
  EXPECT_GE(wallet::Coins(), before.coins + chest.Coins._Min);
  EXPECT_GE(wallet::Diamonds(), before.diamonds + chest.diamond->_Min);
  EXPECT_GE(PiecesDealtSoFar(), chest.pieces._Min);
  EXPECT_EQ(chest_slots::StateOf(0), SlotState::kEmpty);
}

}  // namespace
}  // namespace carrom
