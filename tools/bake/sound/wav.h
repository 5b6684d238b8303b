#pragma once

#include <string>

#include "bake/sound/score.h"

namespace bake {

/// The bytes of a 16-bit mono WAV file.
std::string EncodeWav(const Samples& sound);

}  // namespace bake
