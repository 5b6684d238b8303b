// When frames begin, and how long they count as.
#pragma once

#include <chrono>

namespace engine {

/// Keeps frames evenly spaced. It only reckons: the caller reads the clock and sleeps.
class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  explicit FramePacer(Clock::time_point now) : last_frame_(now), next_frame_(now) {}

  /// Begins a frame and returns its length in seconds. A length near a whole number of periods counts as
  /// exactly that, so that motion is even; the difference is carried over, so that the game's speed stays
  /// true.
  float BeginFrame(Clock::time_point now, int frames_per_second);
  /// When the next frame is due. Frames that were missed are not made up for.
  Clock::time_point next_frame() const { return next_frame_; }

 private:
  Clock::time_point last_frame_;
  Clock::time_point next_frame_;
  double carried_seconds_ = 0;
};

}  // namespace engine
