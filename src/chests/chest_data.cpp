/*
 * Turns the chest file into records ready to draw from, and checks amounts and picks while it
 * reads them. The ChestTables constructor joins each fixed design with its part of the file.
 * ReadRecord fills what won and bought chests have in common; the picks come last, because the
 * ticket count decides which cards need them. The chest lookups return references into one shared
 * ChestTables.
 */
#include "chests/chest_data.h"

#include <algorithm>

#include "shell/prelude.h"

namespace carrom {
namespace {

/// What is fixed about a chest, whatever the file says.
struct Design {
  std::string_view record;  ///< Its member in the file.
  std::string_view name;
  std::optional<Rarity> guaranteed = {};

  /// The two plainest kinds have neither diamonds nor a guarantee.
  bool HoldsDiamonds() const { return guaranteed.has_value(); }
};

// Must stay in the order of ChestType, because WonChest and GetTime index by its value what the
// constructor stores by position here.
constexpr std::array<Design, ChestTables::kKinds> kWonDesigns{{
    {"BronzeChest", NameOf(ChestType::Bronze)},
    {"Silverchest", NameOf(ChestType::Silver)},
    {"GoldChest", NameOf(ChestType::Gold), Rarity::kRare},
    {"Platinumchest", NameOf(ChestType::Platinum), Rarity::kEpic},
    {"DiamondChest", NameOf(ChestType::Diamond), Rarity::kLegendary},
}};

// The position here is the `ChestNo` that BoughtChest takes.
constexpr std::array<Design, kBoughtChestCount> kBoughtDesigns{{
    {"Prochest", "Pro", Rarity::kRare},
    {"Masterchest", "Master", Rarity::kEpic},
    {"Supremechest", "Supreme", Rarity::kLegendary},
}};

/// How one puck or striker card is picked.
struct PickRule {
  Card card;
  std::string_view name;
  int catalogue_size;
  std::optional<Card> differs_from = {};
};

// Each first card stands before its second, because ReadArray checks the second against picks that
// must already be read.
constexpr std::array<PickRule, 4> kPickRules{{
    {kFirstStrikerCard, "Shooter1", kStrikerCount},
    {kSecondStrikerCard, "Shooter2", kStrikerCount, kFirstStrikerCard},
    {kFirstPuckCard, "Marble1", kPuckSetCount},
    {kSecondPuckCard, "Marble2", kPuckSetCount, kFirstPuckCard},
}};

bool HasCard(const ChestRecord& chest, Card card) {
  return std::ranges::count(CardsOf(chest.TotalTicket), card) > 0;
}

MinMax ReadRange(const Json& range) {
  const std::vector<Json> ends = range.Items(2);
  const int least = ends[0].Int(0, keys::kMostOnCard);
  // The lower end is also the least that the upper may be, so a reversed range such as 50 to 20
  // does not get through.
  return {static_cast<float>(least), static_cast<float>(ends[1].Int(least, keys::kMostOnCard))};
}

/// Whether a draw from `array` can always avoid the item that was picked from `first`.
bool CanDiffer(const std::vector<int>& array, const PickArrays& first) {
  const int only = array.front();
  // Two different values are enough, since at most one of them can equal the first card's item.
  if (std::ranges::count(array, only) < std::ssize(array)) return true;
  // Without arrays the first card's item is index 0, so a lone 0 would repeat it.
  if (first.empty()) return only != 0;
  // A lone value must be missing from all the first card's arrays: {4, 4} fails against {1, 2} and
  // {3, 4}, while {5} passes.
  return std::ranges::none_of(first,
                              [only](const auto& other) { return std::ranges::count(other, only) > 0; });
}

std::vector<int> ReadArray(const Json& field, const PickRule& rule, const ChestRecord& chest) {
  std::vector<int> array;
  for (const Json& index : field.Items()) array.push_back(index.Int(0, rule.catalogue_size - 1));
  // Emptiness is tested first, because CanDiffer reads the front item.
  field.Require(!array.empty(), "must not be empty, for the " + chest.title + " draws from it");
  field.Require(!rule.differs_from || CanDiffer(array, chest.picks[*rule.differs_from]),
                "needs another item, for the two cards of the " + chest.title + " must differ");
  return array;
}

void ReadPicks(const Json& picks, const Json& arrays, ChestRecord& chest) {
  for (const PickRule& rule : kPickRules) {
    // A card that is not dealt needs no picks; its list stays empty, and RollChest leaves the card
    // out.
    if (!HasCard(chest, rule.card)) continue;
    for (const Json& name : picks[rule.name].Items())
      chest.picks[rule.card].push_back(ReadArray(arrays[name.Text()], rule, chest));
  }
}

/// All but the tickets and the picks.
ChestRecord ReadRecord(const Json& record, const Design& design) {
  // The diamond range is read only for a design that holds diamonds, so the other records need no
  // such member. TotalTicket keeps its default, which a bought chest never changes.
  return {.title = std::string(design.name) + " Chest",
          .closed = GetSpriteChestImage(design.name),
          .open = GetSpriteOpenChestImage(design.name),
          .guaranteed = design.guaranteed,
          .Coins = ReadRange(record["Coins"]),
          .diamond = design.HoldsDiamonds() ? std::optional(ReadRange(record["diamond"])) : std::nullopt,
          .pieces = ReadRange(record["pieces"])};
}

ChestRecord ReadWonChest(const Json& room, const Design& design, const Json& picks_by_tickets) {
  const Json record = room[design.record];
  ChestRecord chest = ReadRecord(record, design);
  // Set before the steps below, because HasCard and ReadPicks both go by it.
  chest.TotalTicket = record["TotalTicket"].Int(kFewestTickets, kMostTickets);
  record["TotalTicket"].Require(
      !chest.diamond || HasCard(chest, kDiamondCard),
      "is too few for the " + chest.title + " to deal the diamonds that it promises");
  ReadPicks(picks_by_tickets[design.name][std::to_string(chest.TotalTicket)], room, chest);
  return chest;
}

ChestRecord ReadBoughtChest(const Json& record, const Design& design) {
  ChestRecord chest = ReadRecord(record, design);
  ReadPicks(record["picks"], record, chest);
  return chest;
}

}  // namespace

ChestTables::ChestTables(const Json& file) {
  // 86,399 seconds, one short of a whole day.
  constexpr int kLongestUnlock = 24 * 3600 - 1;
  const std::vector<Json> rooms = file["AllRoomData"].Items(kTableCount);
  for (std::size_t kind = 0; kind < kKinds; ++kind) {
    const Design& design = kWonDesigns[kind];
    AllChestTime[kind] = file["AllChestTime"][design.name].Int(1, kLongestUnlock);
    for (int table = 0; table < kTableCount; ++table)
      AllRoomData[table][kind] = ReadWonChest(rooms[table], design, file["picks_by_tickets"]);
  }
  std::ranges::transform(kBoughtDesigns, allPurchaseChest.begin(), [&file](const Design& design) {
    return ReadBoughtChest(file["allPurchaseChest"][design.record], design);
  });
}

const ChestRecord& WonChest(int RoomNo, ChestType kind) {
  // A table id out of range throws std::out_of_range, but `kind` must be a real enumerator, since
  // its index is not checked.
  return Shared<ChestTables>().AllRoomData.at(RoomNo)[static_cast<std::size_t>(kind)];
}

const ChestRecord& BoughtChest(int ChestNo) { return Shared<ChestTables>().allPurchaseChest.at(ChestNo); }

int GetTime(ChestType kind) { return Shared<ChestTables>().AllChestTime[static_cast<std::size_t>(kind)]; }

Picture GetSpriteChestImage(std::string_view ChestName) {
  return LoadPicture("Chests/" + std::string(ChestName));
}

Picture GetSpriteOpenChestImage(std::string_view ChestName) {
  return LoadPicture("Chests/" + std::string(ChestName) + "Open");
}

Picture GurantedSprite(Rarity rarity) { return LoadPicture("Rarity/Guaranteed" + NameOf(rarity)); }

}  // namespace carrom
