// The four slots in which won chests wait and unlock. Their state is all in the store, so they count down on
// the device's clock whether or not the game is running.
//
//   empty --Store--> locked --StartUnlocking--> unlocking --CountDown--> ready --Clear--> empty
#pragma once

#include <string>

#include "shell/data/chest_type.h"

namespace carrom {

enum class SlotState { kEmpty, kLocked, kUnlocking, kReady };

/// A chest as its slot remembers it.
struct StoredChest {
  ChestType kind = ChestType::Bronze;
  int table_id = 0;
  std::string table_name;

  bool operator==(const StoredChest&) const = default;
};

namespace chest_slots {

/// What one video takes off the wait.
inline constexpr int kSkipSeconds = 5400;
/// One for free, and one more for a video.
inline constexpr int kMostUnlocking = 2;

SlotState StateOf(int slot);
/// The chest that the slot holds, or held last. One that cannot be understood is Bronze, from the first
/// table.
StoredChest ChestIn(int slot);
bool IsFull();
int CountUnlocking();

/// The whole unlock time while it is locked, and 0 once that has run out; never more than the unlock time,
/// whatever the clock does.
int SecondsLeft(int slot);
/// The diamonds that open a chest of this kind that has not begun to unlock; no price of its kind is higher.
int GetTimeDiamondValue(ChestType kind);
/// The diamonds that open it at once: one for ten minutes of the wait, and none when it is ready.
int OpenNowPrice(int slot);

// Each of these does nothing unless the slot is in the state that it starts from.

/// Puts a won chest into the first empty slot.
void Store(ChestType kind, int table_id, std::string table_name);
/// Also does nothing while `kMostUnlocking` others are unlocking.
void StartUnlocking(int slot);
void Skip(int slot);
/// Makes the chest ready if its time has run out.
void CountDown(int slot);
/// Empties the slot, whatever its state.
void Clear(int slot);

}  // namespace chest_slots
}  // namespace carrom
