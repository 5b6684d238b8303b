// The scenes around the matches: the search for an opponent, the tutorial and the Lucky Shot.
#include "bench/timing.h"
#include "selfplay/lucky_shot.h"
#include "shell/data/wallet.h"
#include "shell/scene_names.h"

namespace carrom {
namespace {

constexpr double kSettleSeconds = 1;

void Press(Driver& game, std::string_view control) {
  game.Tap(control);
  game.Wait(kSettleSeconds);
}

void GoHome(Driver& game) {
  Scene().Load(scene::kHome);
  game.WaitForScene(scene::kHome);
}

/// Through the first table's Play; the search runs until it has found an opponent.
void EnterSearch(Driver& game) {
  GoHome(game);
  wallet::Credit(Money::Coins(1000));  // for the fee
  Press(game, "DiscPool");
  game.Tap("Play");
  game.WaitForScene(scene::kMatchMaking);
}

void EnterTutorial(Driver& game) {
  GoHome(game);
  Press(game, "Settings");
  game.Tap("Help");
  game.WaitForScene(scene::kTutorial);
}

void EnterLuckyShot(Driver& game) { OpenLuckyShot(game, 0); }

struct Way {
  const char* scene;
  void (*enter)(Driver&);
};

/// Frames of the scene as a player first finds it, entered again whenever it has moved on.
void SceneFrame(benchmark::State& state, Way way) {
  Driver game;
  way.enter(game);
  TimeFrames(state, game, [&] {
    if (game.SceneName() != way.scene) way.enter(game);
  });
}

void SceneLoad(benchmark::State& state, Way way) {
  Driver game;
  way.enter(game);
  TimeSceneLoads(state, game, way.scene);
}

constexpr Way kSearch{scene::kMatchMaking, EnterSearch};
constexpr Way kTutorial{scene::kTutorial, EnterTutorial};
constexpr Way kLuckyShot{scene::kLuckyShot, EnterLuckyShot};

BENCHMARK_CAPTURE(SceneFrame, search, kSearch)->Unit(benchmark::kMillisecond)->Iterations(3'000);
BENCHMARK_CAPTURE(SceneFrame, tutorial, kTutorial)->Unit(benchmark::kMillisecond)->Iterations(3'000);
BENCHMARK_CAPTURE(SceneFrame, lucky_shot, kLuckyShot)->Unit(benchmark::kMillisecond)->Iterations(3'000);
BENCHMARK_CAPTURE(SceneLoad, search, kSearch)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SceneLoad, tutorial, kTutorial)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SceneLoad, lucky_shot, kLuckyShot)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace carrom
