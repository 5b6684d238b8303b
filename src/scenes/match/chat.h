// The chat of a match against the computer: its button, its panel and the four bubbles.
#pragma once

#include "scenes/match/hud.h"

namespace carrom {

void BuildChat(const Hud& hud, BoardGeometry& geometry);

}  // namespace carrom
