// The sizes at which pictures and texts are made into textures.
#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

/// The texels to a design pixel for something that is drawn with `zoom` pixels to a design pixel, on a screen
/// that has `density` of them. What is drawn at its own size gets a texel to a pixel; from there the levels
/// go in half octaves, so that something that grows or shrinks passes through only a few.
inline float DetailFor(float zoom, float density) {
  constexpr float kLevelsPerOctave = 2;
  constexpr float kOverstretch = 0.25f;  // of a level: 9% is not seen, and spares a pulsing button a level
  constexpr float kCoarsest = -8;
  constexpr float kFinest = 4;
  const float level = std::ceil(std::log2(zoom / density) * kLevelsPerOctave - kOverstretch);
  return density * std::exp2((level > kCoarsest ? std::min(level, kFinest) : kCoarsest) / kLevelsPerOctave);
}

}  // namespace engine
