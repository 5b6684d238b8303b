// The layout of the screen on which a chest is opened.
#pragma once

#include "chests/chest_ceremony.h"

namespace carrom {

ChestCeremony::View BuildChestScreen(Node& screen);
void BindChestScreen(const ChestCeremony::View& view, ChestCeremony& ceremony);

}  // namespace carrom
