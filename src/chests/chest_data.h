// What every chest can hold, from assets/data/Chests.json.
//
// In the file, a table lists the arrays of items that its five kinds share, and a bought chest lists its own.
// The picks name, for each puck and striker card, the arrays that it draws from.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "chests/cards.h"
#include "engine/storage/json.h"
#include "shell/data/chest_type.h"
#include "shell/data/keys.h"
#include "shell/data/min_max.h"

namespace carrom {

inline constexpr int kBoughtChestCount = 3;

/// Where a card's item comes from: one of these arrays of indexes, each as likely as the others. With none
/// the item is the first of the catalogue.
using PickArrays = std::vector<std::vector<int>>;

/// One kind of chest from one table, or one of the chests that the shop sells.
struct ChestRecord {
  std::string title;  ///< "Gold Chest".
  engine::Picture closed = nullptr;
  engine::Picture open = nullptr;
  std::optional<Rarity> guaranteed;  ///< A rarity that one of its cards is sure to have.

  // Whole numbers, both ends included.
  MinMax Coins;
  std::optional<MinMax> diamond;
  MinMax pieces;

  int TotalTicket = kMostTickets;
  std::array<PickArrays, kCardCount> picks;  ///< For the puck and striker cards.

  // What its popup promises.
  int GetCoinValue() const { return static_cast<int>(Coins._Max); }
  int GetDiamondValue() const { return diamond ? static_cast<int>(diamond->_Max) : 0; }
  int GetPiecesMinValue() const { return static_cast<int>(pieces._Min); }
  int GetPiecesMaxValue() const { return static_cast<int>(pieces._Max); }
};

/// The whole file. Data from which a draw could not be made is a `FatalError` that names the chest and field.
struct ChestTables {
  static constexpr std::size_t kKinds = kChestTypeNames.size();

  explicit ChestTables(const engine::Json& file = engine::LoadData("Chests"));

  std::array<int, kKinds> AllChestTime{};  ///< Seconds to unlock, by kind.
  std::array<std::array<ChestRecord, kKinds>, kTableCount> AllRoomData;
  std::array<ChestRecord, kBoughtChestCount> allPurchaseChest;
};

/// The chest of `kind` that is won on the table with the id `RoomNo`.
const ChestRecord& WonChest(int RoomNo, ChestType kind);
/// 0 is the Pro chest, 1 the Master and 2 the Supreme.
const ChestRecord& BoughtChest(int ChestNo);
/// The seconds that a chest of `kind` takes to unlock.
int GetTime(ChestType kind);
/// The chest of that name ("Gold", "Master"), closed and open.
engine::Picture GetSpriteChestImage(std::string_view ChestName);
engine::Picture GetSpriteOpenChestImage(std::string_view ChestName);
/// The seal of a guaranteed rarity.
engine::Picture GurantedSprite(Rarity rarity);

}  // namespace carrom
