// The sizes at which pictures and texts are made into textures.
#pragma once

#include <algorithm>
#include <cmath>

#include "engine/app.h"

namespace engine {

/// How large a device shows the app's screen.
struct Magnification {
  float of_screen = 0;  ///< The device's pixels to a screen pixel.
  float of_design = 0;  ///< The device's pixels to a design pixel.

  /// When the screen takes up `size` pixels.
  static Magnification At(Vec2 size, const App& app) {
    const float of_screen = size.y / app.config().screen.y;
    return {of_screen, of_screen * app.canvas_scale()};
  }

  bool operator==(const Magnification&) const = default;
};

/// The texels to a design pixel for something that is drawn with `zoom` screen pixels to one. What is drawn
/// at its own size gets a texel to each pixel of the device; from there the levels go in half octaves, so
/// that something that grows or shrinks passes through only a few.
inline float DetailFor(float zoom, Magnification magnification) {
  constexpr float kLevelsPerOctave = 2;
  constexpr float kOverstretch = 0.25f;  // of a level: 9% is not seen, and spares a pulsing button a level
  constexpr float kCoarsest = -8;
  constexpr float kFinest = 4;
  const float scale = zoom * magnification.of_screen / magnification.of_design;
  const float wanted = std::ceil(std::log2(scale) * kLevelsPerOctave - kOverstretch);
  const float level = wanted > kCoarsest ? std::min(wanted, kFinest) : kCoarsest;
  return magnification.of_design * std::exp2(level / kLevelsPerOctave);
}

}  // namespace engine
