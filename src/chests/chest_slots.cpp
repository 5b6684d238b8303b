/*
 * Works out the state of a slot from its stored flags and times each time it is asked, and keeps
 * nothing in memory. The functions that change a slot check StateOf first, except Clear. Time
 * running out does not itself make a chest ready: CountDown has to be called to record it.
 */
#include "chests/chest_slots.h"

#include <algorithm>
#include <cmath>

#include "chests/chest_data.h"
#include "match/controller/game_manager.h"
#include "match/table/lobby_data_handler.h"

namespace carrom::chest_slots {
namespace {

constexpr int kSecondsPerDiamond = 600;

int CountIn(SlotState state) {
  int count = 0;
  for (int slot = 0; slot < kChestSlotCount; ++slot) count += StateOf(slot) == state ? 1 : 0;
  return count;
}

/// To the nearest diamond, a half going to the even one; never free.
int PriceWhileUnlocking(int seconds_left) {
  // Halves go to the even number under the default rounding mode: 900 seconds cost 2 diamonds and
  // 1500 also cost 2. The floor of 1 catches short waits, such as 200 seconds.
  return std::max(1,
                  static_cast<int>(std::nearbyint(static_cast<double>(seconds_left) / kSecondsPerDiamond)));
}

}  // namespace

// Whole-number division drops a started ten minutes, so 3900 seconds cost 6.
int GetTimeDiamondValue(ChestType kind) { return GetTime(kind) / kSecondsPerDiamond; }

SlotState StateOf(int slot) {
  if (!GameManager::AllChestSlot(slot)) return SlotState::kEmpty;
  // Tested before the unlocking marks, because CountDown leaves the start time set and a ready
  // chest would otherwise count as unlocking.
  if (keys::ChestReadyOpen(slot).IsSet()) return SlotState::kReady;
  // The moment that unlocking began is cleared only with the slot, so a chest that has one and no flag began
  // to unlock, and the flag was lost.
  const bool unlocking = keys::ChestClaimBtnFreeCoins(slot).IsSet() || !keys::ChestTimeStart(slot).IsEmpty();
  return unlocking ? SlotState::kUnlocking : SlotState::kLocked;
}

StoredChest ChestIn(int slot) {
  const auto* const name = std::ranges::find(kChestTypeNames, keys::ChestType(slot).Get());
  const std::optional<int> table_id = keys::ChestTableId(slot).Find();
  if (name == kChestTypeNames.end() || !table_id)
    return {.table_name = LobbyDataHandler::Cards().front()._LobbyName};
  // The position of the name is the enumerator's value, so kChestTypeNames must follow the order
  // of ChestType.
  return {static_cast<ChestType>(name - kChestTypeNames.begin()), *table_id,
          keys::ChestTableName(slot).Get()};
}

bool IsFull() { return CountIn(SlotState::kEmpty) == 0; }

int CountUnlocking() { return CountIn(SlotState::kUnlocking); }

int SecondsLeft(int slot) {
  const SlotState state = StateOf(slot);
  if (state == SlotState::kEmpty || state == SlotState::kReady) return 0;
  const int total = GetTime(ChestIn(slot).kind);
  if (state == SlotState::kLocked) return total;
  const int waited = keys::SkipBtnClaimTimeLess(slot).Get() + keys::ChestTimeStart(slot).SecondsWaited();
  // With a total of 10800, one skip of 5400 and 600 seconds waited, 4800 remain. A skip longer
  // than the wait ends at 0, and a negative wait at the total.
  return std::clamp(total - waited, 0, total);
}

int OpenNowPrice(int slot) {
  if (StateOf(slot) == SlotState::kLocked) return GetTimeDiamondValue(ChestIn(slot).kind);
  const int left = SecondsLeft(slot);
  return left > 0 ? PriceWhileUnlocking(left) : 0;
}

void Store(ChestType kind, int table_id, std::string table_name) {
  int slot = 0;
  while (slot < kChestSlotCount && StateOf(slot) != SlotState::kEmpty) ++slot;
  // With no empty slot the chest is not stored; IsFull tells a caller beforehand.
  if (slot == kChestSlotCount) return;
  // Removes skip seconds and times that would shorten the new chest's wait.
  Clear(slot);
  keys::ChestType(slot).Set(std::string(NameOf(kind)));
  keys::ChestTableName(slot).Set(std::move(table_name));
  keys::ChestTableId(slot).Set(table_id);
  // StateOf takes the slot for empty until this is set, so it follows the fields that describe the
  // chest.
  keys::ChestOpenSlotData(slot).Set();
}

void StartUnlocking(int slot) {
  if (StateOf(slot) != SlotState::kLocked || CountUnlocking() >= kMostUnlocking) return;
  keys::ChestTimeStart(slot).SetNow();
  keys::ChestClaimBtnFreeCoins(slot).Set();
}

void Skip(int slot) {
  if (StateOf(slot) != SlotState::kUnlocking) return;
  keys::SkipBtnClimSkipReward(slot).Set();
  // Skips add up, and SecondsLeft counts them as time waited.
  keys::SkipBtnClaimTimeLess(slot).Add(kSkipSeconds);
}

void CountDown(int slot) {
  if (StateOf(slot) != SlotState::kUnlocking || SecondsLeft(slot) > 0) return;
  keys::ChestClaimBtnFreeCoins(slot).Clear();
  keys::ChestReadyOpen(slot).Set();
}

// The kind, table name and table id stay, so ChestIn can still describe the chest after its slot
// is emptied.
void Clear(int slot) {
  keys::ChestOpenSlotData(slot).Clear();
  keys::ChestReadyOpen(slot).Clear();
  keys::ChestClaimBtnFreeCoins(slot).Clear();
  keys::ChestTimeStart(slot).Clear();
  keys::SkipBtnClimSkipReward(slot).Clear();
  keys::SkipBtnClaimTimeLess(slot).Set(0);
}

}  // namespace carrom::chest_slots
