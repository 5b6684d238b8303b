// The band that sweeps across the board to say who opens, who has fouled and who has won.
#pragma once

#include "shell/screens/ui_result_screen.h"

namespace carrom {

/// It takes no touches, so play goes on under it.
UIResultScreen::Banner BuildMatchBanner(Node& screen);

}  // namespace carrom
