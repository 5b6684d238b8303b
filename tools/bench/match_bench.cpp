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
  ShotSupply(Driver& game, int shots) : game_(game), player_(game), shots_(shots) {}

  void Next() {
    if (played_++ % shots_ == 0 || !player_.WaitForTurn()) StartMatch(game_, kFullBoard);
    player_.TakeTurn();
  }

 private:
  Driver& game_;
  ScriptedPlayer player_;
  int shots_;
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

/// Every frame from a shot to the next turn, early in a match.
void MatchFrame(benchmark::State& state) {
  constexpr int kShotsOfAMatch = 6;
  Driver game;
  ShotSupply shots(game, kShotsOfAMatch);
  shots.Next();
  TimeFrames(state, game, [&] {
    if (Match().IsAiming() && !Striker::Instance->IsReturning()) shots.Next();
  });
}
BENCHMARK(MatchFrame)->Unit(benchmark::kMillisecond)->Iterations(10'000);

void MatchLoad(benchmark::State& state) {
  Driver game;
  StartMatch(game, kFullBoard);
  TimeSceneLoads(state, game, scene::kCarromGame);
}
BENCHMARK(MatchLoad)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace carrom
