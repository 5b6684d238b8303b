// Fitting the game's screen into something of another shape.
#pragma once

#include "engine/core/math.h"

namespace engine {

/// The largest rectangle of `screen`'s shape in the middle of `room`, on whole pixels and never empty.
inline Rect Letterbox(Vec2 screen, Vec2 room) {
  const Vec2 exact = Rounded(screen * std::min(room.x / screen.x, room.y / screen.y));
  const Vec2 size{std::max(exact.x, 1.f), std::max(exact.y, 1.f)};
  const Vec2 corner = Rounded((room - size) / 2);
  return {corner, corner + size};
}

}  // namespace engine
