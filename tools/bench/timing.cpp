/*
 * Runs benchmark loops and reports percentiles of the single turns. TimeEach owns the loop and the
 * counters; the other two hand it a frame or a scene load as the work.
 */
#include "bench/timing.h"

#include <chrono>
#include <ctime>

#include "engine/graphics/draw_list.h"

namespace carrom {

void TimeEach(benchmark::State& state, const std::function<void()>& work,
              const std::function<void()>& prepare) {
  using Stopwatch = std::chrono::steady_clock;
  std::vector<double> milliseconds;
  // The slowest is taken in processor time: by the clock it is whichever turn the system interrupted.
  std::clock_t slowest = 0;
  while (state.KeepRunning()) {
    if (prepare) {
      // Preparation stays out of the library's own timing too, not just out of the stopwatch
      // below.
      state.PauseTiming();
      prepare();
      state.ResumeTiming();
    }
    const std::clock_t processor_start = std::clock();
    const auto start = Stopwatch::now();
    work();
    milliseconds.push_back(std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count());
    slowest = std::max(slowest, std::clock() - processor_start);
  }
  std::ranges::sort(milliseconds);
  const auto percentile = [&](std::size_t percent) {
    // Rounds down, so 200 turns give index 100 for the median and 198 for p99. At least one turn
    // must have run.
    return milliseconds.at(milliseconds.size() * percent / 100);
  };
  state.counters["median_ms"] = percentile(50);
  state.counters["p99_ms"] = percentile(99);
  state.counters["max_ms"] = 1000.0 * static_cast<double>(slowest) / CLOCKS_PER_SEC;
}

void TimeFrames(benchmark::State& state, Driver& game, const std::function<void()>& prepare) {
  DrawList list;
  const auto frame = [&] {
    game.Frame();
    BuildDrawList(Scene(), list);
  };
  TimeEach(state, frame, prepare);
  state.counters["drawn"] = static_cast<double>(list.size());
}

void TimeSceneLoads(benchmark::State& state, Driver& game, const std::string& scene) {
  TimeEach(state, [&] {
    Scene().Load(scene);
    // One frame loads the scene and the next starts it, so a load is timed as two.
    game.Frame();
    game.Frame();
  });
}

}  // namespace carrom
