// What the player owns, holds and has selected. With its sister files (unlocking, upgrades, power points)
// these are the rules of equipment: plain functions on the store, each of which makes its whole change at
// once, so that nothing is lost when the animation that tells of it is cut short.
#pragma once

#include <string>
#include <vector>

#include "progression/equipment/catalogue.h"
#include "shell/data/item_stats.h"

namespace carrom {

/// Pieces or points towards a goal.
struct Progress {
  int held = 0;
  int needed = 0;

  bool operator==(const Progress&) const = default;
  bool IsComplete() const { return held >= needed; }
  /// From 0 to 1; full when nothing is needed.
  float Fill() const { return IsComplete() ? 1 : static_cast<float>(held) / static_cast<float>(needed); }
  /// "12 / 20".
  std::string Text() const { return std::to_string(held) + " / " + std::to_string(needed); }
};

namespace inventory {

bool IsOwned(Item item);
/// Towards the unlock, or for an owned striker that can still rise, towards its next upgrade.
Progress ProgressOf(Item item);
/// All 0 for a puck set.
Stats StatsOf(Item item);

Item Selected(ItemKind kind);
/// Takes `item` into the next match and the profile. Returns false, changing nothing, when it is not owned.
bool Select(Item item);

/// The order of the lists: the selected item, the other owned ones by index, then the locked ones, those
/// nearest to their unlock first.
std::vector<Item> ListOrder(ItemKind kind);

}  // namespace inventory
}  // namespace carrom
