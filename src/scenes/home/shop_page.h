// The home screen's shop tab.
#pragma once

#include "scenes/home/home_layout.h"

namespace carrom {

class UIChestPopUp;

/// Builds the tab and the popups that it shares with the equipment tab, and returns their host.
UIChestPopUp& BuildShopPage(const HomeLayout& home);

}  // namespace carrom
