#include "bench/timing.h"
#include "match/controller/game_manager.h"
#include "match/striker/striker.h"
#include "selfplay/match_setup.h"
#include "selfplay/scripted_player.h"

namespace carrom {
namespace {

constexpr MatchSetup kFullBoard{.variant = Variant::kCarromGame, .table = 3};

/// Has the next shot under way, in a new match whenever the last has gone on for `shots`.
class ShotSupply {
 public:
  ShotSupply(Driver& game, int shots, MatchSetup setup = kFullBoard)
      : game_(game), player_(game), shots_(shots), setup_(setup) {}

  void Next() {
    if (played_++ % shots_ == 0 || !player_.WaitForTurn()) StartMatch(game_, setup_);
    player_.TakeTurn();
  }

 private:
  Driver& game_;
  ScriptedPlayer player_;
  int shots_;
  MatchSetup setup_;
  int played_ = 0;
};

/// The steps of the first second of a break, when nineteen pieces are on the move.
void PhysicsStep(benchmark::State& state) {
  constexpr int kStepsOfABreak = 240;
  Driver game;
  ShotSupply breaks(game, 1);
  int steps = 0;
  TimeEach(
      state, [] { Physics().Step(); },
      [&] {
        if (steps++ % kStepsOfABreak == 0) breaks.Next();
      });
}
BENCHMARK(PhysicsStep)->Unit(benchmark::kMicrosecond)->Iterations(12'000);

/// Every frame from a shot to the next turn, early in a match of `variant` on the busiest table.
void MatchFrame(benchmark::State& state, Variant variant) {
  constexpr int kShotsOfAMatch = 6;
  Driver game;
  ShotSupply shots(game, kShotsOfAMatch, {.variant = variant, .table = kFullBoard.table});
  shots.Next();
  TimeFrames(state, game, [&] {
    if (Match().IsAiming() && !Striker::Instance->IsReturning()) shots.Next();
  });
}
BENCHMARK_CAPTURE(MatchFrame, disc_pool, Variant::kDiscPool)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10'000);
BENCHMARK_CAPTURE(MatchFrame, carrom, Variant::kCarromGame)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10'000);
BENCHMARK_CAPTURE(MatchFrame, free_style, Variant::kFreeStyle)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10'000);

void MatchLoad(benchmark::State& state, Variant variant) {
  Driver game;
  StartMatch(game, {.variant = variant, .table = kFullBoard.table});
  TimeSceneLoads(state, game, Match()._GameSceneName);
}
BENCHMARK_CAPTURE(MatchLoad, disc_pool, Variant::kDiscPool)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MatchLoad, carrom, Variant::kCarromGame)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MatchLoad, free_style, Variant::kFreeStyle)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace carrom
