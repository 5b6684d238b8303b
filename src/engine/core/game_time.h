// Time as the game feels it, frame by frame.
#pragma once

#include <cstdint>

namespace engine {

/// The length of one physics step, in seconds.
inline constexpr float kStepSeconds = 1.f / 240;

/// All in seconds. For the time of day see `DeviceClock`.
struct GameTime {
  float delta = 0;         ///< The length of this frame in game time; 0 while time stands still.
  float real_delta = 0;    ///< The length of this frame, whatever the scale.
  double now = 0;          ///< Game time since start-up.
  double real_now = 0;     ///< Unscaled time since start-up.
  std::int64_t frame = 0;  ///< Frames begun since start-up.

  float scale = 1;     ///< Game seconds to a real second.
  bool held = false;   ///< Something outside the game covers it, and game time stands still.
  int frame_cap = 60;  ///< The most frames that the window runs in a second.
};

}  // namespace engine
