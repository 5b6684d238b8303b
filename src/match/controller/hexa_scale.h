// How large the board is on a screen.
#pragma once

#include "shell/prelude.h"

namespace carrom {

/// The board scale factor for a screen of that many pixels: the taller its shape, the smaller.
constexpr float HexaScaleFor(Vec2 screen) {
  constexpr float kTallerThan = 1.8333334f;
  constexpr std::pair<Vec2, float> kKnownScreens[] = {{{1080, 2160}, 0.9f},
                                                      {{720, 1560}, 0.85f},
                                                      {{1080, 2340}, 0.85f},
                                                      {{720, 1520}, 0.85f},
                                                      {{720, 1600}, 0.825f}};
  for (const auto& [known, scale] : kKnownScreens) {
    if (screen == known) return scale;
  }
  return screen.y / screen.x > kTallerThan ? 0.85f : 1.f;
}

}  // namespace carrom
