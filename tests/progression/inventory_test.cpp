/*
 * Follows items from held pieces to ownership, selection and upgrades, through the calls the game
 * itself uses. The tests put pieces, owned items and coins in place with the fixture's helpers,
 * then check what a deal, claim or upgrade returns along with what it leaves in the saved
 * counters, the wallet and the pieces held. Refused calls are checked as closely as granted ones.
 */
#include "progression/equipment/unlocking.h"
#include "progression/equipment/upgrades.h"
#include "shell/data/player_data_manager.h"
#include "shell/data/wallet.h"
#include "support/equipment.h"
#include "support/game_test.h"

namespace carrom::inventory {
namespace {

using InventoryTest = GameTest;
using testing::ElementsAre;

// The rarity's enum value is the index, and a rarity without items keeps its zero, as the last one
// does for puck sets.
std::vector<int> CountByRarity(ItemKind kind) {
  std::vector<int> counts(kRarityCount);
  for (const Item item : AllOf(kind)) ++counts[static_cast<int>(EntryOf(item).rarity)];
  return counts;
}

TEST_F(InventoryTest, TheCatalogueHasItsRaritiesAndTheFreePuckSetAFullBar) {
  EXPECT_THAT(CountByRarity(ItemKind::kStriker), ElementsAre(15, 13, 11, 3));
  EXPECT_THAT(CountByRarity(ItemKind::kPuckSet), ElementsAre(8, 7, 6, 0));
  // The free set needs no pieces, so its bar has to read full instead of dividing zero by zero.
  EXPECT_EQ(ProgressOf(Item::PuckSet(0)), (Progress{0, 0}));
  EXPECT_EQ(ProgressOf(Item::PuckSet(0)).Fill(), 1);
}

TEST_F(InventoryTest, ListsTheSelectedThenTheOwnedThenThoseNearestToTheirUnlock) {
  Own(Item::Striker(3));
  Own(Item::Striker(5));
  Hold(Item::Striker(1), 3);
  Hold(Item::Striker(4), 4);
  Hold(Item::Striker(17), 6);  // of 10: level with striker 1
  ASSERT_TRUE(Select(Item::Striker(5)));
  EXPECT_FALSE(Select(Item::Striker(4)));

  // Striker 5 is selected; 0 and 3 are owned, 0 without the test giving it. Then come 4 and 1 by
  // their progress, with 17 after 1 because equal shares fall back on the index, and last those
  // with nothing held.
  std::vector<int> order;
  for (const Item item : ListOrder(ItemKind::kStriker)) order.push_back(item.index);
  order.resize(8);
  EXPECT_THAT(order, ElementsAre(5, 0, 3, 4, 1, 17, 2, 6));
}

TEST_F(InventoryTest, PiecesUnlockAnItemAndEarnByItsRarity) {
  struct Case {
    Item item;
    int points;
    std::array<int, 4> counted;  // Epic strikers; Rare, Epic and all such puck sets
  };
  // The counts are running totals, so the order of the rows matters: the last row still carries
  // the 1 that striker 15 added to the first counter.
  const std::array<Case, 7> cases{{{Item::Striker(1), 5, {0, 0, 0, 0}},
                                   {Item::Striker(6), 10, {0, 0, 0, 0}},
                                   {Item::Striker(41), 50, {0, 0, 0, 0}},
                                   {Item::PuckSet(1), 5, {0, 0, 0, 0}},
                                   {Item::Striker(15), 15, {1, 0, 0, 0}},
                                   {Item::PuckSet(4), 10, {1, 1, 0, 1}},
                                   {Item::PuckSet(10), 25, {1, 1, 1, 2}}}};
  for (const auto& [item, points, counted] : cases) {
    SCOPED_TRACE(EntryOf(item).name);
    const int needed = EntryOf(item).to_unlock;
    const float experience = PlayerDataManager::pPlayerData().XP;
    EXPECT_FALSE(DealPieces(item, needed - 1).unlocked);

    // One of these three completes the unlock and two stay held, while the reported progress still
    // shows the total before the price in pieces was taken.
    const PiecesDealt dealt = DealPieces(item, 3);
    EXPECT_TRUE(dealt.unlocked && IsOwned(item));
    EXPECT_EQ(dealt.progress, (Progress{needed + 2, needed}));
    EXPECT_EQ(ProgressOf(item).held, 2);
    EXPECT_EQ(dealt.surplus_coins, 0);
    EXPECT_EQ(dealt.grant.points, points);
    EXPECT_EQ((std::array{keys::Unlock7shooters.Get(), keys::Unlock7Marbles.Get(),
                          keys::Unlock5EpicMarbles.Get(), keys::TotalMarbleUnlocked.Get()}),
              counted);
    // A positive first count marks the rows from striker 15 on, the ones whose unlock also brings
    // experience.
    EXPECT_EQ(PlayerDataManager::pPlayerData().XP > experience, counted[0] > 0);
  }
}

TEST_F(InventoryTest, PiecesWithoutAUseAreWorthCoins) {
  Own(Item::PuckSet(4));
  Own(Item::Striker(41));
  // The free set pays 50 a piece and puck set 4 pays 100. An owned striker still needs pieces for
  // upgrades, so it pays nothing until level 50, then 500 each.
  EXPECT_EQ(DealPieces(Item::PuckSet(0), 3).surplus_coins, 150);
  EXPECT_EQ(DealPieces(Item::PuckSet(4), 7).surplus_coins, 700);
  EXPECT_EQ(DealPieces(Item::Striker(41), 4).surplus_coins, 0);
  keys::PlayerShooterLevel(41).Set(50);
  EXPECT_EQ(DealPieces(Item::Striker(41), 4).surplus_coins, 2000);
}

TEST_F(InventoryTest, PowersUnlockInTurnAndASurplusIsNotCarriedOver) {
  OwnPowersUpTo(4);
  EXPECT_EQ(PowerUnlockPowerPointValue(15).progress, (Progress{15, 20}));
  EXPECT_FALSE(IsOwned(Item::Power(5)));
  // 15 + 25 = 40 passes the 20 needed, and the 20 left over are dropped: power 6 starts from zero.
  EXPECT_EQ(PowerUnlockPowerPointValue(25).progress, (Progress{40, 20}));
  EXPECT_TRUE(IsOwned(Item::Power(5)));
  EXPECT_EQ(PowerInProgress(), Item::Power(6));
  EXPECT_EQ(ProgressOf(Item::Power(6)), (Progress{0, 25}));

  OwnPowersUpTo(kPowerCount - 1);
  EXPECT_EQ(PowerUnlockPowerPointValue(50).points, 0);
  EXPECT_EQ(keys::Unlock7Powers.Get(), 1);
}

TEST_F(InventoryTest, AnItemIsClaimedOnceAndOnlyWithEnoughHeld) {
  for (const Item item : {Item::Striker(15), Item::Power(1), Item::PuckSet(4)}) {
    SCOPED_TRACE(EntryOf(item).name);
    Hold(item, EntryOf(item).to_unlock - 1);
    EXPECT_FALSE(Claim(item));
    Hold(item, EntryOf(item).to_unlock);
    EXPECT_TRUE(Claim(item));
    EXPECT_FALSE(Claim(item));
    EXPECT_EQ(Selected(item.kind), item);
  }
  EXPECT_EQ(keys::Unlock7shooters.Get(), 1);
  EXPECT_EQ(keys::Unlock7Powers.Get(), 1);
}

TEST_F(InventoryTest, AStrikerRisesFiveTimesByTheStatisticThatWasShown) {
  const Item striker = Item::Striker(20);  // Standard, 7 pieces, statistics 4, 2 and 1
  wallet::Credit(Money::Coins(100'000));
  Own(striker);
  for (int price = 3500; const int needed : {17, 24, 31, 38, 45}) {
    Hold(striker, needed - 1);
    EXPECT_FALSE(Upgrade(striker.index));
    Hold(striker, needed + 3);
    Stats expected = StatsOf(striker);
    // The raised statistic is read from the offer before the restart, so the offer has to survive
    // it for the upgrade to match.
    ++expected[OfferUpgrade(striker.index).value().raises];
    const double coins = wallet::Coins();

    Restart();
    EXPECT_EQ(Upgrade(striker.index).value().points, 10);
    EXPECT_EQ(StatsOf(striker), expected);
    EXPECT_EQ(ProgressOf(striker).held, 3);
    // The exchange yields the current price and moves it on by 500, so the five upgrades cost 3500
    // up to 5500, or 22,500 in all.
    EXPECT_EQ(wallet::Coins(), coins - std::exchange(price, price + 500));
  }
  // With plenty of pieces and coins left, only the level reached can refuse this one.
  Hold(striker, 1000);
  EXPECT_FALSE(Upgrade(striker.index));
  EXPECT_EQ(keys::PlayerShooterLevel(striker.index).Get(), 50);
  EXPECT_EQ(keys::Upgrade7standardshooters.Get(), 1);
}

TEST_F(InventoryTest, AnUpgradeNeedsAnOwnedStrikerAndItsPrice) {
  // Striker 1 has the pieces but is not owned; striker 41 is owned with 100 of 42 pieces but costs
  // more than the first coins. Neither refusal takes anything.
  Hold(Item::Striker(1), 100);
  Own(Item::Striker(41), 100);
  EXPECT_FALSE(Upgrade(1));
  EXPECT_FALSE(Upgrade(41));
  EXPECT_EQ(wallet::Coins(), kFirstCoins);
  EXPECT_EQ(ProgressOf(Item::Striker(41)), (Progress{100, 42}));
}

}  // namespace
}  // namespace carrom::inventory
