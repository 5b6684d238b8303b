// The game, for tests that open chests.
#pragma once

#include "chests/chest_data.h"
#include "chests/chest_slots.h"
#include "progression/equipment/inventory.h"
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

  /// The item of `kind` whose card is on the screen.
  Item ItemShown(ItemKind kind) {
    const std::vector<std::string> texts = Texts();
    for (const Item item : AllOf(kind)) {
      if (std::ranges::count(texts, EntryOf(item).name) > 0) return item;
    }
    throw DriveError("no card of that kind is shown");
  }

  /// The number in the first text on the screen that is `prefix` and a number.
  int NumberShown(const std::string& prefix) {
    for (std::string text : Texts()) {
      std::erase(text, ',');
      const bool fits = text.starts_with(prefix) && text.size() > prefix.size() &&
                        text.find_first_not_of("0123456789", prefix.size()) == std::string::npos;
      if (fits) return std::stoi(text.substr(prefix.size()));
    }
    throw DriveError("no number is shown");
  }

  /// The amount on the coin or diamond card that is shown: the text after its heading.
  int AmountShown(const std::string& heading) {
    const std::vector<std::string> texts = Texts();
    std::string amount = texts.at(std::ranges::find(texts, heading) - texts.begin() + 1);
    std::erase(amount, ',');
    return std::stoi(amount);
  }

  /// Takes the next card, which is of `kind`, and expects its pieces in the inventory. Returns the coins that
  /// it pays for spare ones.
  int TakePieces(ItemKind kind) {
    NextCard(0.8);
    const Item item = ItemShown(kind);
    const int share = NumberShown("x");
    const bool was_owned = inventory::IsOwned(item);
    Wait(3);
    const int spent = inventory::IsOwned(item) && !was_owned ? EntryOf(item).to_unlock : 0;
    EXPECT_EQ(inventory::ProgressOf(item).held + spent, share);
    return Sees("Spare pieces") ? AmountShown("Spare pieces pay") : 0;
  }

  /// Takes the rest of the cards, and leaves the summary.
  void FinishCeremony(double seconds_a_card = 0) {
    do NextCard(seconds_a_card);
    while (CanTap("ChestTap"));
    Press("ChestContinue");
  }
};

}  // namespace carrom
