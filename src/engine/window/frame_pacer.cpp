/*
 * Turns uneven clock readings into steady frame lengths, and sets when the next frame is due.
 */
#include "engine/window/frame_pacer.h"

#include <algorithm>
#include <cmath>

namespace engine {

float FramePacer::BeginFrame(Clock::time_point now, int frames_per_second) {
  using Seconds = std::chrono::duration<double>;
  constexpr double kNear = 0.25;  // of a period
  const double period = 1.0 / std::max(frames_per_second, 1);
  next_frame_ = std::max(next_frame_ + std::chrono::round<Clock::duration>(Seconds(period)), now);

  const double owed = carried_seconds_ + Seconds(now - last_frame_).count();
  const double whole = std::max(1.0, std::round(owed / period)) * period;
  // At 60 frames a second, 18 ms counts as 16.7 and carries 1.3 over, but 25 ms, midway between
  // one period and two, stays 25.
  const double length = std::abs(owed - whole) <= kNear * period ? whole : std::max(owed, 0.0);
  last_frame_ = now;
  carried_seconds_ = owed - length;
  return static_cast<float>(length);
}

}  // namespace engine
