// Fingers on the screen. The mouse is one of them.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// Positions are in screen pixels from the top left, and may lie off the screen during a drag.
struct Touch {
  std::int64_t id = 0;
  Vec2 position;
  Vec2 previous;  ///< Where it was before its last move.
  Vec2 start;     ///< Where it came down.
};

using Touches = std::vector<Touch>;

}  // namespace engine
