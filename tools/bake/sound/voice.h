#pragma once

#include "bake/sound/score.h"

namespace bake {

/// Adds the sound of one note to `mix`, lengthening it as far as the note rings.
void Strike(const Note& note, Samples& mix);

}  // namespace bake
