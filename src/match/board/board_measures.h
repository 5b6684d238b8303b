// The board and what lies on it, in world units at a `HexaScale` of 1, from the centre of the surface.
#pragma once

#include <array>

#include "shell/prelude.h"

namespace carrom::measure {

inline constexpr float kPixelsPerUnit = 180;  ///< Design pixels, on the screen and in the pictures.

inline constexpr float kSurface = 2.6f;  ///< From the centre to a cushion.
inline constexpr float kFrame = 2.95f;   ///< From the centre to the frame's outer edge.

/// "Pocket1" to "Pocket4": anticlockwise from the bottom right.
inline constexpr std::array<Vec2, 4> kPockets{
    {{2.36f, -2.36f}, {2.36f, 2.36f}, {-2.36f, 2.36f}, {-2.36f, -2.36f}}};
inline constexpr float kPocketRadius = 0.24f;
/// A piece whose centre comes this near a pocket's is potted. It is the same at every scale.
inline constexpr float kCaptureRadius = 0.26f;

inline constexpr float kBaselineY = 1.92f;  ///< Player 1's is below the centre, player 2's above.
inline constexpr float kBaselineEnd = 1.62f;

inline constexpr float kManRadius = 0.1438f;
inline constexpr float kManScale = 0.7f;  ///< Of a man's node while it is on the board.
inline constexpr float kManMass = 0.08f;
inline constexpr float kManDrag = 1.5f;

inline constexpr float kStrikerRadius = 0.1875f;
inline constexpr float kStrikerMass = 0.15f;

inline constexpr float kDiscRestitution = 0.9f;
inline constexpr float kCushionRestitution = 0.8f;

}  // namespace carrom::measure
