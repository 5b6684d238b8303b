// The home screen's equipment tab.
#pragma once

#include "scenes/home/home_layout.h"

namespace carrom {

class UIChestPopUp;

/// `popups` explain the powers.
void BuildEquipmentPage(const HomeLayout& home, UIChestPopUp& popups);

}  // namespace carrom
