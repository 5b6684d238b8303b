/*
 * Builds one match from its seed and loops over the scripted player's turns until it is over. The
 * driver and StartMatch come first because the report and the referee attach to a match that is
 * already running.
 */
#include "selfplay/self_play.h"

#include "match/controller/game_manager.h"
#include "selfplay/match_report.h"
#include "selfplay/referee.h"
#include "selfplay/scripted_player.h"

namespace carrom {

void PlayWholeMatch(MatchSetup setup, std::uint64_t seed, std::ostream& out, bool rungs) {
  // Time for the rest of a winning shot's pieces to be credited.
  constexpr double kLastVerdictSeconds = 1;
  Driver game({.seed = seed});
  setup.opener = Random().Int(0, 2) == 0 ? Turn::PLAYER_1 : Turn::PLAYER_2;
  StartMatch(game, setup);

  MatchReport report(out, rungs);
  Referee referee;
  // The inverted seed gives the player a different seed from the game's, yet one that still
  // repeats from run to run.
  ScriptedPlayer player(game, ~seed);
  while (!Match().mIsGameOver) {
    player.TakeTurn();
    if (!referee.failure().empty()) throw DriveError(referee.failure());
  }
  game.Wait(kLastVerdictSeconds);
  report.Finish();
}

}  // namespace carrom
