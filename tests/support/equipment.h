// Equipment as a player would have it later in the game.
#pragma once

#include "progression/equipment/item_keys.h"

namespace carrom {

inline void Hold(Item item, int pieces) { inventory::HeldKey(item).Set(pieces); }

inline void Own(Item item, int pieces = 0) {
  inventory::OwnedKey(item).Set();
  Hold(item, pieces);
}

inline void OwnPowersUpTo(int last) {
  for (int power = 0; power <= last; ++power) Own(Item::Power(power));
}

}  // namespace carrom
