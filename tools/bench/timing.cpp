#include "bench/timing.h"

#include <chrono>

#include "engine/graphics/draw_list.h"

namespace carrom {

void TimeEach(benchmark::State& state, const std::function<void()>& work,
              const std::function<void()>& prepare) {
  using Stopwatch = std::chrono::steady_clock;
  std::vector<double> milliseconds;
  while (state.KeepRunning()) {
    if (prepare) {
      state.PauseTiming();
      prepare();
      state.ResumeTiming();
    }
    const auto start = Stopwatch::now();
    work();
    milliseconds.push_back(std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count());
  }
  std::ranges::sort(milliseconds);
  const auto percentile = [&](std::size_t percent) {
    return milliseconds.at(milliseconds.size() * percent / 100);
  };
  state.counters["median_ms"] = percentile(50);
  state.counters["p99_ms"] = percentile(99);
  state.counters["max_ms"] = milliseconds.back();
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
    game.Frame();
    game.Frame();
  });
}

}  // namespace carrom
