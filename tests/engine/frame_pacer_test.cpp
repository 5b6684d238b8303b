/*
 * Feeds the frame pacer made-up times and checks the step it returns for each frame. Small delays
 * must not alter the step, yet over a minute the steps must add up to the time that really passed.
 */
#include "engine/window/frame_pacer.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using namespace std::chrono_literals;

TEST(FramePacerTest, JitterDoesNotShowInMotion) {
  FramePacer pacer({});
  pacer.BeginFrame({}, 60);
  for (int frame = 0; frame < 600; ++frame) {
    // Frames come 0 to 3 ms late in turn, and the step must still be exactly 1/60.
    ASSERT_EQ(pacer.BeginFrame(pacer.next_frame() + frame % 4 * 1ms, 60), 1.f / 60) << frame;
  }
}

TEST(FramePacerTest, TheGameKeepsItsSpeedOnAnyDisplayAndItsCap) {
  for (const int cap : {60, 30}) {
    // 41 ms is longer than a frame at either cap, so those frames are all late and the steps have
    // to grow.
    for (const auto refresh : {16683us, 20000us, 13333us, 6944us, 41000us}) {
      FramePacer pacer({});
      FramePacer::Clock::time_point now;
      double played = 0;
      int frames = 0;
      for (; now.time_since_epoch() < 60s; ++frames) {
        // A frame waits until it is due, and then for the display.
        do now += refresh;
        while (now < pacer.next_frame());
        played += pacer.BeginFrame(now, cap);
      }
      EXPECT_NEAR(played, std::chrono::duration<double>(now.time_since_epoch()).count(), 0.01)
          << refresh.count() << " at " << cap;
      // At most 3,602 frames in the minute at a cap of 60, and 1,802 at 30.
      EXPECT_LE(frames, cap * 60 + 2) << refresh.count() << " at " << cap;
    }
  }
}

}  // namespace
}  // namespace engine
