#include "bench/timing.h"
#include "bot/ai_bot.h"
#include "match/controller/game_manager.h"
#include "selfplay/match_setup.h"
#include "selfplay/scripted_player.h"

namespace carrom {
namespace {

/// Every frame in which the computer searches, in matches where it may go for all nineteen pieces. The
/// slowest are those in which a pass ends and its stages run.
void BotSearchFrame(benchmark::State& state) {
  constexpr MatchSetup kSetup{.variant = Variant::kFreeStyle, .table = 3, .two_players = false};
  Driver game;
  ScriptedPlayer player(game);
  StartMatch(game, kSetup);
  TimeFrames(state, game, [&] {
    while (!AIBot::Instance->IsSearching()) {
      if (Match().mIsGameOver) StartMatch(game, kSetup);
      if (Match().pCanInteractToGame()) player.TakeTurn();
      game.Frame();
    }
  });
}
BENCHMARK(BotSearchFrame)->Unit(benchmark::kMillisecond)->Iterations(20'000);

}  // namespace
}  // namespace carrom
