// Where an item's state is stored. For the rules in this folder; everything else goes through them.
#pragma once

#include "progression/equipment/catalogue.h"
#include "shell/data/item_stats.h"
#include "shell/data/keys.h"

namespace carrom::inventory {

constexpr FlagKey OwnedKey(Item item) {
  constexpr std::array kByKind{keys::PlayerShooterPurchase, keys::PlayerPowerPurchase,
                               keys::PlayerMarblePurchase};
  return kByKind[static_cast<int>(item.kind)](item.index);
}

/// The pieces of a striker or a puck set, the points of a power.
constexpr CountKey HeldKey(Item item) {
  constexpr std::array kByKind{keys::PlayerShooterFillBarProgress, keys::PlayerPowerFillBarProgress,
                               keys::PlayerMarbleFillBarProgress};
  return kByKind[static_cast<int>(item.kind)](item.index);
}

constexpr IndexKey SelectedKey(ItemKind kind) {
  constexpr std::array kByKind{keys::PlayerShooterSelected, keys::PlayerPowerSelected,
                               keys::PlayerMarbleSelected};
  return kByKind[static_cast<int>(kind)];
}

/// Of a striker or a power.
constexpr CountKey StatKey(Item item, Stat stat) {
  constexpr std::array kOfStrikers{keys::PlayerShooterForce, keys::PlayerShooterAim, keys::PlayerShooterTime};
  constexpr std::array kOfPowers{keys::PlayerPowerForce, keys::PlayerPowerAim, keys::PlayerPowerTime};
  return (item.kind == ItemKind::kStriker ? kOfStrikers : kOfPowers)[stat](item.index);
}

}  // namespace carrom::inventory
