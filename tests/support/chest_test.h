// The game, for tests that open chests.
#pragma once

#include "chests/chest_data.h"
#include "chests/chest_slots.h"
#include "support/game_test.h"

namespace carrom {

class ChestTest : public GameTest {
 protected:
  /// Puts a chest that has finished unlocking into the first slot.
  void StoreReady(ChestType kind, int table_id) {
    chest_slots::Store(kind, table_id, "Table");
    keys::ChestReadyOpen(0).Set();
    Frame();
  }

  void WatchVideo(std::string_view button) {
    constexpr double kVideoSeconds = 5;
    Press(button);
    Wait(kVideoSeconds);
  }

  /// Taps for the next card, away from any button on the one that is shown, and looks at it for `seconds`.
  void NextCard(double seconds) {
    WaitForControl("ChestTap");
    TapAt({40, 900});
    Wait(seconds);
  }

  /// Takes the rest of the cards, and leaves the summary.
  void FinishCeremony(double seconds_a_card = 0) {
    do NextCard(seconds_a_card);
    while (CanTap("ChestTap"));
    Press("ChestContinue");
  }
};

}  // namespace carrom
