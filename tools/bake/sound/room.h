#pragma once

#include "bake/sound/score.h"

namespace bake {

/// `dry` as heard in a small, warm room, whose echoes have the given gain; longer by their tail.
Samples InRoom(const Samples& dry, double gain);

}  // namespace bake
