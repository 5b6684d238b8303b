// From a match against the computer to the cards of the chest that it brings, by touch alone.
#include "shell/data/wallet.h"
#include "support/chest_test.h"
#include "support/winning.h"

namespace carrom {
namespace {

using ChestJourney = ChestTest;

TEST_F(ChestJourney, AWonChestUnlocksOverARestartAndGivesWhatItsCardsShow) {
  wallet::Credit(Money::Coins(10'000));
  WinAndGoHome(*this, 4);
  Press("Chest0Locked");
  EXPECT_THAT(Texts(), testing::IsSupersetOf({"Amuse Park", "Gold Chest"}));
  Press("ChestStart");
  const int wait = GetTime(ChestType::Gold);
  Stop();
  MoveClock(wait);
  Restart();

  Money expected{wallet::Coins(), wallet::Diamonds()};
  Press("Chest0Ready");
  WaitForControl("ChestTap");
  expected.coins += AmountShown("Coins");
  NextCard(1);
  expected.diamonds += AmountShown("Diamonds");
  for (const ItemKind kind : {ItemKind::kPuckSet, ItemKind::kStriker, ItemKind::kStriker})
    expected.coins += TakePieces(kind);
  FinishCeremony();
  EXPECT_EQ((Money{wallet::Coins(), wallet::Diamonds()}), expected);
  EXPECT_EQ(chest_slots::StateOf(0), SlotState::kEmpty);
}

}  // namespace
}  // namespace carrom
