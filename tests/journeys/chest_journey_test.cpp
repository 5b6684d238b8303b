// From a match against the computer to the cards of the chest that it brings, by touch alone.
#include "progression/equipment/inventory.h"
#include "selfplay/scripted_player.h"
#include "shell/data/player_data_manager.h"
#include "shell/data/wallet.h"
#include "support/chest_test.h"

namespace carrom {
namespace {

class ChestJourney : public ChestTest {
 protected:
  /// A new player's first match, on the first table. True when it is won.
  bool PlayFirstMatch() {
    options().data = first_folder_ / std::to_string(options().seed);
    Restart();
    Press("DiscPool");
    Press("Play");
    WaitForScene(scene::kDiscPool);
    ScriptedPlayer(*this, options().seed, 0).PlayMatch();
    return PlayerDataManager::pPlayerData().GameStats.TotalGameWon == 1;
  }

  /// Takes the next card, which is of `kind`, and expects its pieces in the inventory. Returns the coins that
  /// it pays for spare ones.
  int TakePieces(ItemKind kind) {
    NextCard(0.8);
    const Item item = ItemShown(kind);
    const int share = NumberShown("x");
    const bool was_owned = inventory::IsOwned(item);
    Wait(3);
    const int spent = inventory::IsOwned(item) && !was_owned ? EntryOf(item).to_unlock : 0;
    EXPECT_EQ(inventory::ProgressOf(item).held + spent, share);
    return Sees("Spare pieces") ? AmountShown("Spare pieces pay") : 0;
  }

 private:
  const std::filesystem::path first_folder_ = options().data;
};

TEST_F(ChestJourney, AWonChestUnlocksOverARestartAndGivesWhatItsCardsShow) {
  // The computer seldom loses. With this seed it does; after a change of play, with a later one.
  options().seed = 23;
  while (!PlayFirstMatch()) ASSERT_LT(++options().seed, 200u);
  for (const char* button : {"AdClose", "ResultHome", "AdClose", "Chest0Locked"}) Press(button);
  EXPECT_THAT(Texts(), testing::IsSupersetOf({"Risen Battle", "Bronze Chest"}));
  Press("ChestStart");
  const int wait = GetTime(ChestType::Bronze);
  Stop();
  MoveClock(wait);
  Restart();

  double coins = wallet::Coins();
  Press("Chest0Ready");
  WaitForControl("ChestTap");
  coins += AmountShown("Coins");
  coins += TakePieces(ItemKind::kPuckSet);
  coins += TakePieces(ItemKind::kStriker);
  FinishCeremony();
  EXPECT_EQ(wallet::Coins(), coins);
  EXPECT_EQ(chest_slots::StateOf(0), SlotState::kEmpty);
}

}  // namespace
}  // namespace carrom
