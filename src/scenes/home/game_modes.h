// The ways from the home screen into a match, and its tabs.
#pragma once

#include "scenes/home/home_layout.h"
#include "shell/screens/ui_game_mode.h"

namespace carrom {

UIGameMode& BuildGameModes(const HomeLayout& home);

}  // namespace carrom
