/*
 * Times frames of the home scene after two seconds of running, and separately the loading of that
 * scene over and over.
 */
#include "bench/timing.h"
#include "shell/scene_names.h"

namespace carrom {
namespace {

void HomeFrame(benchmark::State& state) {
  Driver game;
  game.Wait(2);
  TimeFrames(state, game);
}
BENCHMARK(HomeFrame)->Unit(benchmark::kMillisecond);

void HomeLoad(benchmark::State& state) {
  Driver game;
  TimeSceneLoads(state, game, scene::kHome);
}
BENCHMARK(HomeLoad)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace carrom
