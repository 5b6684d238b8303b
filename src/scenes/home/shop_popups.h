// The popups of the shop and of the equipment screen.
#pragma once

#include "progression/shop/ui_chest_pop_up.h"

namespace carrom {

/// Builds all six on `screen`. `offer` holds the shop's own two buttons for the free diamond.
UIChestPopUp& BuildShopPopups(Node& screen, const UIChestPopUp::FreeDiamondView& offer);

}  // namespace carrom
