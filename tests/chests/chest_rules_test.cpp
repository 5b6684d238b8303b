/*
 * Checks the rules behind the chests without going through their screens: what a chest may deal,
 * how pieces are shared out, what the data file may contain, and how waiting sets the price.
 * Random draws are repeated many times from fixed seeds and compared with the ranges and rarities
 * that the chest's record promises. The slot tests work on the stored state directly and move the
 * clock to reach a given wait.
 */
#include <fstream>
#include <numeric>
#include <set>

#include "chests/chest_rolls.h"
#include "chests/chest_slots.h"
#include "chests/popup_view.h"
#include "support/game_test.h"

namespace carrom {
namespace {

using namespace chest_slots;
using testing::AllOf;
using testing::HasSubstr;
using ChestRulesTest = GameTest;

// Both ends of the range are allowed.
testing::Matcher<int> IsWithin(MinMax range) {
  return AllOf(testing::Ge(range._Min), testing::Le(range._Max));
}

/// The first table whose chests hold `item`, by its arena label.
int FirstTableOf(Item item) {
  // The position of an arena in this list is the number of its table. A label that matches none
  // yields 8, which the remainder turns into table 0 when there are 8 tables.
  constexpr std::array kArenas{"Risen", "Coastal", "Town", "School", "Amuse", "Victory", "Hills", "Tree"};
  const auto named = [&item](const char* arena) { return EntryOf(item).arena.starts_with(arena); };
  return static_cast<int>(std::ranges::find_if(kArenas, named) - kArenas.begin()) % kTableCount;
}

/// Opens `chest` many times, holds each deal to what the popup promises, and returns the items seen.
std::vector<Item> ExpectPromisesKept(const ChestRecord& chest) {
  RandomSource random(7);
  std::vector<Item> seen;
  // Stops at the first failure, to keep the log short. HasFailure covers the whole test, so after
  // a failure on one chest the later ones are not rolled and return no items. The first message is
  // the one to look at.
  for (int round = 0; round < 400 && !testing::Test::HasFailure(); ++round) {
    const ChestContents cards = RollChest(chest, random);
    int pieces = 0;
    for (const CardReward& card : cards) {
      if (!card.IsPieces()) continue;
      EXPECT_GT(card.amount, 0);
      // The count includes the card itself, so 1 means that no other card of this chest holds the
      // same item.
      EXPECT_EQ(std::ranges::count_if(
                    cards, [&](auto other) { return other.IsPieces() && other.item() == card.item(); }),
                1);
      pieces += card.amount;
      seen.push_back(card.item());
    }
    EXPECT_THAT(cards[kCoinCard].amount, IsWithin(chest.Coins));
    EXPECT_THAT(cards[kDiamondCard].amount, IsWithin(chest.diamond.value_or(MinMax{})));
    EXPECT_THAT(pieces, IsWithin(chest.pieces));
    const auto is_guaranteed = [&](auto card) {
      return card.IsPieces() && EntryOf(card.item()).rarity == chest.guaranteed;
    };
    // A chest without a guaranteed rarity passes. Otherwise at least one card with pieces must
    // have that rarity.
    EXPECT_TRUE(!chest.guaranteed || std::ranges::any_of(cards, is_guaranteed));
  }
  return seen;
}

TEST_F(ChestRulesTest, EachTableDealsWhatItPromisesAndEveryItemFromItsOwnArenaOn) {
  for (int table = 0; table < kTableCount; ++table) {
    std::vector<Item> won;
    for (const ChestType kind : ChestKindsOfTable(table)) {
      SCOPED_TRACE(testing::Message() << NameOf(kind) << " on table " << table);
      std::ranges::copy(ExpectPromisesKept(WonChest(table, kind)), std::back_inserter(won));
    }
    for (const ItemKind kind : {ItemKind::kStriker, ItemKind::kPuckSet}) {
      // The qualifier picks the catalogue's AllOf rather than the matcher of the same name.
      for (const Item item : carrom::AllOf(kind))
        EXPECT_EQ(std::ranges::count(won, item) > 0, FirstTableOf(item) <= table)
            << EntryOf(item).name << " on " << table;
    }
  }
  for (int bought = 0; bought < kBoughtChestCount; ++bought) ExpectPromisesKept(BoughtChest(bought));
}

TEST_F(ChestRulesTest, BetterKindsDealMoreCardsAndTakeLongerButLessThanADay) {
  // With these counts no card of a won chest is the catalogue's first item by default.
  constexpr std::array kTickets{3, 4, 5, 6, 6};
  int wait = 0;
  for (std::size_t kind = 0; kind < kTickets.size(); ++kind) {
    const auto type = static_cast<ChestType>(kind);
    // Each kind must take longer than the one before it, as in 1,800 seconds for Bronze, 7,200 for
    // Silver and 10,800 for Gold. The start at 0 makes the first wait positive.
    EXPECT_GT(GetTime(type), wait) << NameOf(type);
    wait = GetTime(type);
    for (int table = 0; table < kTableCount; ++table)
      EXPECT_EQ(WonChest(table, type).TotalTicket, kTickets[kind]) << NameOf(type) << " on table " << table;
  }
  EXPECT_LT(wait, 24 * 60 * 60);
}

TEST_F(ChestRulesTest, EachCardDrawsFromTheRaritiesOfItsKind) {
  // The initials of the rarities, for the two puck cards and then the two striker cards.
  using Initials = std::array<std::set<char>, 4>;
  // An empty set means that the card never holds pieces. A Bronze chest fills only the first puck
  // card and the first striker card, and Silver adds the second striker card.
  const std::vector<std::pair<ChestRecord, Initials>> cases{
      {WonChest(7, ChestType::Bronze), {{{'S'}, {}, {'S'}, {}}}},
      {WonChest(7, ChestType::Silver), {{{'S', 'R'}, {}, {'S'}, {'R'}}}},
      {WonChest(7, ChestType::Gold), {{{'S', 'R', 'E'}, {}, {'R'}, {'S', 'E'}}}},
      {WonChest(7, ChestType::Platinum), {{{'R'}, {'E'}, {'R'}, {'E'}}}},
      {WonChest(7, ChestType::Diamond), {{{'R'}, {'E'}, {'L'}, {'R', 'E'}}}},
      {BoughtChest(0), {{{'R'}, {'S'}, {'R'}, {'S'}}}},
      {BoughtChest(1), {{{'E'}, {'S', 'R'}, {'E'}, {'S', 'R'}}}},
      {BoughtChest(2), {{{'E'}, {'S', 'R'}, {'L'}, {'R', 'E'}}}},
  };
  RandomSource random(5);
  for (const auto& [chest, expected] : cases) {
    Initials seen;
    for (int round = 0; round < 200; ++round) {
      const ChestContents cards = RollChest(chest, random);
      for (int card = kFirstPuckCard; card <= kSecondStrikerCard; ++card) {
        if (cards[card].IsPieces())
          seen[card - kFirstPuckCard].insert(NameOf(EntryOf(cards[card].item()).rarity).front());
      }
    }
    // Equality fails on a rarity that should not come up and also on one that never did, so the
    // rounds must be many enough to draw each of them.
    EXPECT_EQ(seen, expected) << chest.title;
  }
}

TEST(ChestRollsTest, PiecesAreSharedOutWithTheRemainderLast) {
  using Shares = std::array<int, kCardCount>;
  EXPECT_EQ(SharePieces(11, 3), (Shares{0, 0, 5, 0, 6, 0}));
  EXPECT_EQ(SharePieces(10, 4), (Shares{0, 0, 3, 0, 3, 4}));
  // A fifth ticket does not add a card with pieces, so the shares equal those for four tickets.
  // With six, four cards share: 10 makes 2, 3, 2 and 3.
  EXPECT_EQ(SharePieces(10, 5), (Shares{0, 0, 3, 0, 3, 4}));
  EXPECT_EQ(SharePieces(10, 6), (Shares{0, 0, 2, 3, 2, 3}));
  EXPECT_EQ(SharePieces(1, 6), (Shares{0, 0, 0, 0, 0, 1}));
}

TEST(ChestRollsTest, TheBonusIsCoinsOrDiamondsOverTheirWholeRanges) {
  RandomSource random(3);
  std::set<int> coins;
  std::set<int> diamonds;
  // Each whole range has to turn up within these rounds, both ends included. The diamonds run from
  // 1 to 5, while the coins follow the chest's own range.
  for (int round = 0; round < 200; ++round) {
    const CardReward bonus = RollBonus({.Coins = {100, 102}}, random);
    (bonus.kind == CardReward::Kind::kCoins ? coins : diamonds).insert(bonus.amount);
  }
  EXPECT_EQ(coins, (std::set{100, 101, 102}));
  EXPECT_EQ(diamonds, (std::set{1, 2, 3, 4, 5}));
}

TEST_F(ChestRulesTest, DataThatADrawCouldNotUseIsRefusedByChestAndField) {
  struct Case {
    std::string sound, broken, field, chest;
  };
  // In turn: an empty list, a repeated item, an item number past the catalogue, more tickets than
  // there are cards, a ticket count that does not suit its chest, a missing range, and a range
  // whose ends are swapped.
  const std::vector<Case> cases{
      {R"("ShooterStandardArray": [0, 1, 2])", R"("ShooterStandardArray": [])",
       "AllRoomData[0].ShooterStandardArray", "Bronze"},
      {R"("ShooterRareArray": [6, 8, 9])", R"("ShooterRareArray": [1, 1])", "AllRoomData[0].ShooterRareArray",
       "Silver"},
      {R"("MarbleEpicArray": [10, 11])", R"("MarbleEpicArray": [21])", "AllRoomData[0].MarbleEpicArray", ""},
      {R"("TotalTicket": 4)", R"("TotalTicket": 7)", "TotalTicket", "Silverchest"},
      {R"([16, 24], "TotalTicket": 5)", R"([16, 24], "TotalTicket": 4)", "TotalTicket", "Gold"},
      {R"("diamond": [15, 30],)", "", "diamond", "Prochest"},
      {"[25000, 40000]", "[40000, 25000]", "Coins", "Supremechest"},
  };
  std::ifstream file(CARROM_ASSET_SOURCES "/data/Chests.json");
  const std::string shipped{std::istreambuf_iterator(file), {}};
  for (const auto& [sound, broken, field, chest] : cases) {
    // Only the first occurrence is replaced, so a text must be long enough to single out its
    // chest. If the shipped file no longer contains it, replace throws and the test fails.
    const std::string text = std::string(shipped).replace(shipped.find(sound), sound.size(), broken);
    EXPECT_THAT([&] { ChestTables{Json::Parse(text, "Chests")}; },
                testing::ThrowsMessage<FatalError>(AllOf(HasSubstr(field), HasSubstr(chest))));
  }
}

TEST_F(ChestRulesTest, ThePriceAndTheVideoOnOfferFollowTheWait) {
  Store(ChestType::Gold, 4, "Amuse Park");
  EXPECT_EQ(OpenNowPrice(0), 18);
  StartUnlocking(0);

  struct Case {
    int left, price;
    ChestOffer offer = ChestOffer::kOpenByVideo;
  };
  // A clock put back before the start leaves the whole wait, at the whole wait's price.
  for (const auto& [left, price, offer] : std::vector<Case>{{12'000, 18, ChestOffer::kSkip},
                                                            {5400, 9, ChestOffer::kSkip},
                                                            {5399, 9},
                                                            {4500, 8},
                                                            {2700, 4},
                                                            {900, 2},
                                                            {899, 1},
                                                            {1, 1}}) {
    // Moves by the difference to the wanted wait. The first row gives a negative step, which puts
    // the clock back.
    MoveClock(SecondsLeft(0) - left);
    EXPECT_EQ(OpenNowPrice(0), price) << left;
    EXPECT_EQ(OfferFor(0), offer) << left;
  }
  MoveClock(1);
  EXPECT_EQ(OpenNowPrice(0), 0);
}

TEST_F(ChestRulesTest, AChestGoesToTheFirstEmptySlotAndFindsItClean) {
  for (int won = 0; won < kChestSlotCount; ++won) Store(ChestType::Silver, 2, "Town Park");
  EXPECT_TRUE(IsFull());
  Store(ChestType::Gold, 5, "Victory Street");
  // With no slot empty, Store drops the new chest and leaves the others alone.
  EXPECT_EQ(ChestIn(3).kind, ChestType::Silver);

  StartUnlocking(1);
  Skip(1);
  // Empties the slot by this one key, so that the start time and the skip of the old chest stay
  // behind. Store has to remove them, or the new chest would seem to be unlocking already, or have
  // a shorter wait.
  keys::ChestOpenSlotData(1).Clear();
  Store(ChestType::Gold, 5, "Victory Street");
  EXPECT_EQ(ChestIn(1), (StoredChest{ChestType::Gold, 5, "Victory Street"}));
  EXPECT_EQ(StateOf(1), SlotState::kLocked);
  StartUnlocking(1);
  EXPECT_EQ(SecondsLeft(1), GetTime(ChestType::Gold));
}

}  // namespace
}  // namespace carrom
