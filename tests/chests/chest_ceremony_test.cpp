/*
 * Opens chests in the running game and checks what the player owns afterwards. The ceremony tests
 * store a ready chest, open it from its slot and step through the cards with NextCard, comparing
 * wallet and inventory with the amounts on the cards. The pace tests take a snapshot of the
 * player's possessions after one slow, complete opening and demand an equal snapshot after
 * hurried, quit and killed ones. Those snapshots can be compared only because OpenAfresh first
 * brings back the same player, chest and random seed.
 */
#include "chests/chest_controll.h"
#include "progression/equipment/unlocking.h"
#include "progression/equipment/upgrades.h"
#include "shell/data/number_text.h"
#include "shell/data/player_data_manager.h"
#include "shell/data/wallet.h"
#include "support/chest_test.h"
#include "support/equipment.h"

namespace carrom {
namespace {

using testing::IsSupersetOf;

/// Everything that a chest can change, by name.
std::map<std::string, double> Possessions() {
  // These four entries are present even at zero, while pieces and ownership are entered only when
  // there are some. An item that one snapshot has and the other lacks therefore makes the two maps
  // unequal.
  std::map<std::string, double> all{{"coins", wallet::Coins()},
                                    {"diamonds", wallet::Diamonds()},
                                    {"experience", PlayerDataManager::pPlayerData().XP},
                                    {"chests opened", keys::QuestUsed(7).Get()}};
  for (const ItemKind kind : {ItemKind::kStriker, ItemKind::kPower, ItemKind::kPuckSet}) {
    for (const Item item : AllOf(kind)) {
      // The number of the kind leads the key, so that a striker and a power with the same name
      // could not overwrite each other.
      const std::string name = std::to_string(static_cast<int>(kind)) + EntryOf(item).name;
      if (const int held = inventory::ProgressOf(item).held) all[name + " held"] = held;
      if (inventory::IsOwned(item)) all[name + " owned"] = 1;
    }
  }
  return all;
}

class CeremonyTest : public ChestTest {
 protected:
  void OpenFirstSlot() {
    Press("Chest0Ready");
    WaitForControl("ChestTap");
  }
};

TEST_F(CeremonyTest, TheWalletAndThePiecesGrowByWhatTheCardsShow) {
  const Money before{wallet::Coins(), wallet::Diamonds()};
  StoreReady(ChestType::Platinum, 6);
  Tap("Chest0Ready");
  // The tap itself empties the slot, whereas the coins are credited later, in the course of the
  // show.
  EXPECT_EQ(chest_slots::StateOf(0), SlotState::kEmpty);
  Wait(2.9);
  Back();
  EXPECT_FALSE(CanTap("ChestTap"));
  EXPECT_EQ(wallet::Coins(), before.coins) << "the coins are still in the air";

  Wait(1);
  const std::vector<std::string> coin_card = Texts();
  // A Platinum chest has 6 cards, so "5" counts those still to come while the coin card is up.
  EXPECT_THAT(coin_card, IsSupersetOf(std::vector<std::string>{
                             "Coins", Abbreviated(wallet::Coins() - before.coins), "5"}));
  NextCard(3);
  EXPECT_EQ(wallet::Diamonds(), before.diamonds + AmountShown("Diamonds"));

  for (const ItemKind kind : {ItemKind::kPuckSet, ItemKind::kPuckSet, ItemKind::kStriker, ItemKind::kStriker})
    TakePieces(kind);
  FinishCeremony();
  EXPECT_TRUE(CanTap("HomeTab"));
}

TEST_F(CeremonyTest, ACardUnlocksItsItemAndEarnsPowerPoints) {
  for (const Item puck : AllOf(ItemKind::kPuckSet)) Hold(puck, EntryOf(puck).to_unlock);
  StoreReady(ChestType::Platinum, 6);
  OpenFirstSlot();
  NextCard(0);
  NextCard(0.8);
  const Item puck = ItemShown(ItemKind::kPuckSet);
  const int share = NumberShown("x");
  WaitForText("Unlocked!");
  WaitForText("Next power: " + EntryOf(Item::Power(1)).name);
  WaitForText("Next power: " + EntryOf(Item::Power(2)).name);
  // The unlock spends the pieces held beforehand. If it costs 10 and the card brings 4, then 14
  // are held, 10 are spent and 4 remain, which is the share on the card.
  EXPECT_EQ(inventory::ProgressOf(puck).held, share);
  EXPECT_TRUE(inventory::IsOwned(puck));
  EXPECT_TRUE(inventory::IsOwned(Item::Power(1)));

  FinishCeremony();
  Press("EquipmentTab");
  Press("Pucks");
  Press("Puck" + std::to_string(puck.index));
  EXPECT_EQ(inventory::Selected(ItemKind::kPuckSet), puck);
}

TEST_F(CeremonyTest, ALevelReachedOnACardWaitsForTheEndOfTheCeremony) {
  StoreReady(ChestType::Bronze, 0);
  OpenFirstSlot();
  PlayerDataManager::pPlayerData().XP = 1;
  Wait(1);
  FinishCeremony();
  // The home tab is still out of reach after the last card, because the level that was reached is
  // announced only now.
  EXPECT_FALSE(CanTap("HomeTab"));
}

TEST_F(CeremonyTest, SparePiecesPayCoinsAndAnUpgradeCanBeTakenOnTheCardOrInTheSummary) {
  Own(Item::PuckSet(1), 0);
  // Chance decides which of these three strikers the chest deals, so each gets enough pieces for
  // two upgrades: one taken on the card and one in the summary.
  for (int striker = 0; striker < 3; ++striker) Own(Item::Striker(striker), 28);
  wallet::Credit(Money::Coins(20'000));
  StoreReady(ChestType::Bronze, 0);
  OpenFirstSlot();
  Wait(1);
  const double coins = wallet::Coins();
  NextCard(3);
  EXPECT_TRUE(Sees("Spare pieces"));
  // A spare piece pays 50 coins, so a card marked x4 would add 200.
  EXPECT_EQ(wallet::Coins(), coins + 50 * NumberShown("x"));

  NextCard(3);
  EXPECT_FALSE(Sees("Spare pieces"));
  const int striker = ItemShown(ItemKind::kStriker).index;
  // The price is read before the press, because the offer afterwards is for the upgrade that
  // follows.
  const double after_upgrade = wallet::Coins() - inventory::OfferUpgrade(striker)->price;
  Press("FirstStrikerCardUpgrade");
  EXPECT_EQ(wallet::Coins(), after_upgrade);
  EXPECT_TRUE(Sees("Next power"));

  NextCard(0);
  NextCard(3);
  Press("FirstStrikerCardUpgrade");
  EXPECT_EQ(inventory::UpgradesOf(striker), 2);
}

TEST_F(CeremonyTest, AnUpgradeThatIsTooDearOffersDiamondsForTheCoinsOverTheCard) {
  for (int striker = 0; striker < 3; ++striker) Own(Item::Striker(striker), 12);
  ASSERT_TRUE(wallet::Spend(Money::Coins(wallet::Coins())));
  StoreReady(ChestType::Bronze, 0);
  OpenFirstSlot();
  NextCard(0);
  NextCard(3);
  const int striker = ItemShown(ItemKind::kStriker).index;
  Press("FirstStrikerCardUpgrade");
  EXPECT_EQ(inventory::UpgradesOf(striker), 0);
  // Accepting the exchange brings the missing coins but does not take the upgrade, which needs a
  // second press.
  Press("ExchangeAccept");
  Press("FirstStrikerCardUpgrade");
  EXPECT_EQ(inventory::UpgradesOf(striker), 1);
}

TEST_F(CeremonyTest, TheQuestionMarkPaysOneBonusForAVideo) {
  StoreReady(ChestType::Bronze, 0);
  OpenFirstSlot();
  for (int card = 0; card < 3; ++card) NextCard(3);
  const Money before{wallet::Coins(), wallet::Diamonds()};
  WatchVideo("ChestBonus");
  Wait(2);
  // The bonus is either coins or diamonds. Both balances are checked, so the currency that was not
  // won must stay as it was.
  EXPECT_EQ(wallet::Coins(), before.coins + (Sees("Coins") ? AmountShown("Coins") : 0));
  EXPECT_EQ(wallet::Diamonds(), before.diamonds + (Sees("Coins") ? 0 : AmountShown("Diamonds")));
  NextCard(4);
  EXPECT_FALSE(CanTap("ChestBonus"));
}

TEST_F(CeremonyTest, ABoughtChestOpensAtOnceAndIsKeptThroughQuittingBeforeItIsShown) {
  constexpr std::array kPrices{120, 250, 550};
  // With the slots full, a bought chest cannot be opened by way of a slot. They must still be full
  // at the end.
  for (int slot = 0; slot < kChestSlotCount; ++slot) chest_slots::Store(ChestType::Bronze, 0, "Table");
  for (int bought = 0; bought < kBoughtChestCount; ++bought) {
    const ChestRecord chest = BoughtChest(bought);
    const double coins = wallet::Coins();
    // Sets the wallet to the exact price from either side: 30 diamonds become 120 by a credit of
    // 90, and 300 become 250 by a credit of -50. The purchase leaves zero, so the diamonds found
    // later are the chest's own.
    wallet::Credit(Money::Diamonds(kPrices[bought] - wallet::Diamonds()));
    Press("ShopTab");
    Press("DiamondChest" + std::to_string(bought));
    Tap("BuyChest");
    // The second chest is cut off straight after its purchase, so its contents have to be there
    // after the restart without any card being shown.
    if (bought == 1) {
      Restart();
    } else {
      WaitForControl("ChestTap");
      EXPECT_TRUE(Sees(chest.title));
      FinishCeremony();
    }
    // Coins have no upper bound here, since spare pieces can add to what the coin card pays.
    EXPECT_GE(wallet::Coins(), coins + chest.Coins._Min);
    EXPECT_GE(wallet::Diamonds(), chest.diamond->_Min);
    EXPECT_LE(wallet::Diamonds(), chest.diamond->_Max);
  }
  EXPECT_TRUE(chest_slots::IsFull());
  EXPECT_EQ(keys::QuestUsed(7).Get(), kBoughtChestCount);
}

TEST_F(CeremonyTest, ASecondChestStartsAfreshAfterTheFirstWasLeftInMidSummary) {
  StoreReady(ChestType::Bronze, 0);
  OpenFirstSlot();
  for (int card = 0; card < 3; ++card) NextCard(1);
  WatchVideo("ChestBonus");
  NextCard(0);
  WaitForControl("ChestContinue");
  Back();
  Back();
  Wait(0.3);

  StoreReady(ChestType::Bronze, 0);
  OpenFirstSlot();
  // A Bronze chest has 3 cards, so "2" are left behind the first. Texts from the first chest's
  // later cards or its summary would show that its state had survived.
  EXPECT_THAT(Texts(), IsSupersetOf({"Coins", "2", "Tap to collect"}));
  EXPECT_FALSE(Sees("Standard") || Sees("Your rewards"));
  for (int card = 0; card < 3; ++card) NextCard(1);
  EXPECT_TRUE(CanTap("ChestBonus"));
}

/// The same chest from the same seed, taken in every way.
class CeremonyPaceTest : public CeremonyTest, public testing::WithParamInterface<ChestType> {
 protected:
  /// A new player who is close to every unlock and owns the plainest pucks opens the chest.
  void OpenAfresh() {
    MoveTo(folders_.emplace_back().path());
    // One piece short of the unlock, so that any card for such an item also unlocks it. The pucks
    // owned below turn their cards into spare pieces instead.
    for (const Item striker : AllOf(ItemKind::kStriker)) Hold(striker, EntryOf(striker).to_unlock - 1);
    for (const Item puck : AllOf(ItemKind::kPuckSet)) {
      if (EntryOf(puck).rarity == Rarity::kEpic) {
        Hold(puck, EntryOf(puck).to_unlock - 1);
      } else {
        Own(puck, 0);
      }
    }
    StoreReady(GetParam(), 7);
    // Seeded after the restart and directly before the opening, with no frame between them, so
    // that the same contents are rolled on each call.
    Random() = RandomSource(11);
    ChestControll::Instance->ReadyOpenBtnMethod(0);
    Frame();
  }

  /// Goes on from what is on the disk now, as after a crash.
  void Kill() {
    // The copy is made before the restart, so it holds what had been saved while the game was
    // running and nothing that closing it might add. It takes the files directly in the folder,
    // not those in deeper ones.
    const std::filesystem::path remains = folders_.emplace_back().path();
    std::filesystem::copy(options().data, remains);
    MoveTo(remains);
  }

  // The folders are destroyed before the base class is, so the game has to stop here, while its
  // data folder still exists.
  ~CeremonyPaceTest() override { Stop(); }

 private:
  void MoveTo(const std::filesystem::path& data) {
    options().data = data;
    Restart();
  }

  // A deque leaves its elements in place when it grows at the end, so the folders of earlier runs
  // stay valid.
  std::deque<TempFolder> folders_;
};

TEST_P(CeremonyPaceTest, GivesTheSameHoweverItIsTakenOrCutShort) {
  OpenAfresh();
  const auto unopened = Possessions();
  FinishCeremony(4);
  const auto expected = Possessions();
  // Without this, a chest that gave nothing would pass all the comparisons below.
  ASSERT_NE(expected, unopened);

  OpenAfresh();
  FinishCeremony(0);
  EXPECT_EQ(Possessions(), expected) << "tapping at once";

  const auto cards = std::ssize(CardsOf(WonChest(7, GetParam()).TotalTicket));
  // Both ends are included: from no tap at all to one tap for each card. Three cards make 4
  // stopping points, each quit and killed, so 8 openings.
  for (int taps = 0; taps <= cards; ++taps) {
    for (const bool killed : {false, true}) {
      OpenAfresh();
      // At this pace, one card is still to be granted and the one before it is in the middle of its show.
      for (int tap = 0; tap < taps; ++tap) NextCard(0.7);
      if (killed) Kill();
      Restart();
      EXPECT_EQ(Possessions(), expected) << (killed ? "killed" : "quitting") << " after " << taps << " taps";
    }
  }
}

// These kinds have 3, 4, 5 and 6 tickets. Platinum has 6 as well, like Diamond.
INSTANTIATE_TEST_SUITE_P(ByTickets, CeremonyPaceTest,
                         testing::Values(ChestType::Bronze, ChestType::Silver, ChestType::Gold,
                                         ChestType::Diamond),
                         [](const auto& info) { return std::string(NameOf(info.param)); });

}  // namespace
}  // namespace carrom
