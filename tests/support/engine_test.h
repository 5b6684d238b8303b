// A running engine with an empty stage.
#pragma once

#include <optional>

#include <gmock/gmock.h>

#include "engine/app.h"
#include "engine/core/device_clock.h"
#include "engine/scene/stage.h"
#include "engine/storage/temp_folder.h"

namespace engine {

class EngineTest : public testing::Test {
 protected:
  static constexpr float kFrameSeconds = 1.f / 60;

  EngineTest() { Restart(); }

  /// Ends the run and begins another on the same data folder.
  void Restart() {
    app.reset();
    app.emplace(AppConfig{.assets = CARROM_BAKED_ASSETS, .data = data.path(), .seed = 1, .clock = &clock});
  }
  void RunFrames(int count) {
    for (int i = 0; i < count; ++i) app->Frame(kFrameSeconds);
  }
  void RunFor(float seconds) { RunFrames(static_cast<int>(std::lround(seconds / kFrameSeconds))); }

  TempFolder data;
  VirtualClock clock{std::chrono::sys_days{std::chrono::year{2026} / 3 / 2}};
  std::optional<App> app;
};

}  // namespace engine
