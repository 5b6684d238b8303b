/*
 * Reads the equipment file into one table of entries per item kind and answers lookups from it. A
 * description of each kind gives its list, its number of items, its picture path and the names of
 * its fields, so one reader serves all three. Lookups by item go through the shared Catalogue,
 * while AllOf needs only the counts.
 */
#include "progression/equipment/catalogue.h"

#include "engine/storage/json.h"
#include "shell/data/keys.h"
#include "shell/prelude.h"

namespace carrom {
namespace {

// In the order of Rarity, as the names are used both to read a rarity and to print it.
constexpr std::array<std::string_view, kRarityCount> kRarityNames{"Standard", "Rare", "Epic", "Legendary"};

/// Where one kind stands in the file. Powers have neither rarity nor arena.
struct Section {
  // The key of the kind's list in the file. The fields from name on are the keys to read within
  // each row, and pictures is the start of a path that the item's index completes.
  std::string_view list;
  int count;
  std::string_view pictures;
  std::string_view name;
  std::string_view to_unlock;
  std::string_view rarity = {};
  std::string_view arena = {};
};

// In the order of ItemKind, whose value is the index here. Powers leave out the last two keys,
// which stay empty, and ReadEntry takes that as having no rarity or arena.
constexpr std::array<Section, kItemKindCount> kSections{{
    {"strikers", kStrikerCount, "MarbleImages/striker83_83/", "ShooterName", "ShooterFillBarTotalValue",
     "ShooterStanderdString", "ShooterBattle1"},
    {"powers", kPowerCount, "PowerImage/", "AllPowerWavestring", "PowerFillBarTotalValue"},
    {"puck_sets", kPuckSetCount, "MarbleImages/marble83_83/Group", "MarbleName", "MarbleFillBarTotalValue",
     "MarbleStanderdString", "MarbleBattle"},
}};

CatalogueEntry ReadEntry(const Json& row, const Section& section, int index) {
  constexpr int kMostToUnlock = 10'000;
  CatalogueEntry entry{.name = row[section.name].Text(),
                       .to_unlock = row[section.to_unlock].Int(0, kMostToUnlock),
                       .picture = LoadPicture(section.pictures, index)};
  if (!section.rarity.empty()) {
    // The position of the matching name becomes the enum value: "Epic" stands at 2, which is
    // Rarity::kEpic.
    entry.rarity = static_cast<Rarity>(row[section.rarity].OneOf({kRarityNames.begin(), kRarityNames.end()}));
    entry.arena = row[section.arena].Text();
  }
  return entry;
}

struct Catalogue {
  Catalogue() {
    const Json file = LoadData("Equipment");
    for (int kind = 0; kind < kItemKindCount; ++kind) {
      const Section& section = kSections[kind];
      const std::vector<Json> rows = file[section.list].Items(section.count);
      // Rows are added in file order, so a row's place in its list is the item's index. Moving a
      // row would give its data to another item.
      for (int index = 0; index < section.count; ++index)
        entries[kind].push_back(ReadEntry(rows[index], section, index));
    }
  }

  std::array<std::vector<CatalogueEntry>, kItemKindCount> entries;
};

}  // namespace

// An index outside the kind's list throws, through at(); the kind itself is not checked.
const CatalogueEntry& EntryOf(Item item) {
  return Shared<Catalogue>().entries[static_cast<int>(item.kind)].at(item.index);
}

std::vector<Item> AllOf(ItemKind kind) {
  const int count = kSections[static_cast<int>(kind)].count;
  std::vector<Item> items;
  items.reserve(count);
  for (int index = 0; index < count; ++index) items.push_back({kind, index});
  return items;
}

std::string NameOf(Rarity rarity) { return std::string(kRarityNames[static_cast<int>(rarity)]); }

}  // namespace carrom
