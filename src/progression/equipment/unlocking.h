// Pieces of strikers and puck sets, and the unlocks that they bring.
#pragma once

#include "progression/equipment/power_points.h"

namespace carrom {

/// What came of dealing pieces, for a card to show.
struct PiecesDealt {
  Progress progress;  ///< With the new pieces, before an unlock took its share.
  /// What they are worth where they have no use: an owned puck set, a striker at the highest level. The
  /// caller pays.
  int surplus_coins = 0;
  bool unlocked = false;
  PowerGrant grant;  ///< What the unlock earned.
};

namespace inventory {

/// Adds `count` pieces of a striker or a puck set. A locked one that now has enough is unlocked with them,
/// and earns its power points, its experience and its count towards the achievements.
PiecesDealt DealPieces(Item item, int count);

/// Whether it is locked although enough pieces or points are held.
bool CanClaim(Item item);
/// Unlocks and selects an item for which `CanClaim` holds, and returns whether it did. The pieces stay, and
/// no power points are earned.
bool Claim(Item item);

}  // namespace inventory
}  // namespace carrom
