// The fixed list of strikers, powers and puck sets, from assets/data/Equipment.json.
//
//   EntryOf(Item::Striker(9)).name;    NameOf(EntryOf(Item::PuckSet(4)).rarity);
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/graphics/picture.h"

namespace carrom {

enum class ItemKind { kStriker, kPower, kPuckSet };
inline constexpr std::array kItemKinds{ItemKind::kStriker, ItemKind::kPower, ItemKind::kPuckSet};
inline constexpr int kItemKindCount = kItemKinds.size();

enum class Rarity { kStandard, kRare, kEpic, kLegendary };
inline constexpr int kRarityCount = 4;

/// One thing of the catalogue. Its index is the same in every table, key and picture path.
struct Item {
  ItemKind kind = ItemKind::kStriker;
  int index = 0;

  static constexpr Item Striker(int index) { return {ItemKind::kStriker, index}; }
  static constexpr Item Power(int index) { return {ItemKind::kPower, index}; }
  static constexpr Item PuckSet(int index) { return {ItemKind::kPuckSet, index}; }

  bool operator==(const Item&) const = default;
};

struct CatalogueEntry {
  std::string name;
  Rarity rarity = Rarity::kStandard;  ///< Means nothing for a power.
  std::string arena;                  ///< Where its pieces are found, for display only; empty for a power.
  int to_unlock = 0;                  ///< Pieces, or points for a power.
  engine::Picture picture = nullptr;  ///< Lit, for cards.
};

const CatalogueEntry& EntryOf(Item item);
/// Every item of `kind`, by index.
std::vector<Item> AllOf(ItemKind kind);

/// "Standard", "Rare", "Epic" or "Legendary": what the player reads, and how the rarity's pictures end.
std::string NameOf(Rarity rarity);

}  // namespace carrom
