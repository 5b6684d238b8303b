// Powers unlock one after another, by the points that unlocks and upgrades earn.
#pragma once

#include <optional>

#include "progression/equipment/inventory.h"

namespace carrom {

/// Points that a power has been given, for a panel to show.
struct PowerGrant {
  Item power = Item::Power(0);
  int points = 0;     ///< 0 when every power was owned already.
  Progress progress;  ///< With the points. If complete, they have unlocked the power.
};

namespace inventory {

/// The power after the last one owned; nothing once the last of all is owned.
std::optional<Item> PowerInProgress();
inline bool IsCheckPowerAllUnlocked() { return !PowerInProgress(); }

/// What a striker or a puck set earns when its pieces unlock it.
int PointsForUnlock(Item item);
int PointsForUpgrade(int striker);

/// Gives `points` to the power in progress, and unlocks it when it has enough. A surplus is not carried over.
PowerGrant PowerUnlockPowerPointValue(int points);

}  // namespace inventory
}  // namespace carrom
