// The settings' popup.
#pragma once

#include "scenes/home/home_layout.h"
#include "shell/screens/ui_game_mode.h"

namespace carrom {

void BuildSettings(const HomeLayout& home, UIGameMode& mode);

}  // namespace carrom
