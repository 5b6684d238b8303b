// Timing things one by one, since a mean hides the frame that stutters.
#pragma once

#include <functional>
#include <string>

#include <benchmark/benchmark.h>

#include "drive/driver.h"

namespace carrom {

/// Runs the benchmark's loop on `work`, and reports its times as the counters `median_ms`, `p99_ms` and
/// `max_ms`. `prepare` runs ahead of each turn and is not timed.
void TimeEach(benchmark::State& state, const std::function<void()>& work,
              const std::function<void()>& prepare = {});

/// Times frames of the game as it stands: the update and the draw list.
void TimeFrames(benchmark::State& state, Driver& game, const std::function<void()>& prepare = {});

/// Times the frames in which `scene` is built and started, over and over.
void TimeSceneLoads(benchmark::State& state, Driver& game, const std::string& scene);

}  // namespace carrom
