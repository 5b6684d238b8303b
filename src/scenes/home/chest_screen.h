// The layout and the motion of the screen on which a chest is opened.
#pragma once

#include "chests/chest_ceremony.h"

namespace carrom {

ChestCeremony& BuildChestScreen(Node& screen);

}  // namespace carrom
