// The colour of the turn timer's ring.
#pragma once

#include <vector>

#include "shell/prelude.h"

namespace carrom {

/// Colours at chosen places from 0 to 1.
struct TimerGradient {
  enum class BlendMode { Linear, Discrete };
  struct ColourKey {
    Color colour;
    float time = 0;
  };

  BlendMode blendMode = BlendMode::Linear;
  std::vector<ColourKey> keys;  ///< In order of time; at least one.

  /// A blend of the keys on either side of `t`, or when discrete the later one's colour.
  Color Evaluate(float t) const {
    ColourKey left = keys.front();
    ColourKey right = keys.back();
    for (const ColourKey& key : keys) {
      if (key.time < t) left = key;
      if (key.time > t) {
        right = key;
        break;
      }
    }
    if (blendMode == BlendMode::Discrete) return right.colour;
    const float span = right.time - left.time;
    return Lerp(left.colour, right.colour, span == 0 ? 0 : Clamp01((t - left.time) / span));
  }
};

}  // namespace carrom
