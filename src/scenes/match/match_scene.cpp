/*
 * Puts a match scene together: first the board with its pack and bot, then the display and what
 * hangs on it, and last the result screen and banner.
 */
#include "scenes/match/match_scene.h"

#include "match/controller/in_game_total_played.h"
#include "scenes/banner.h"
#include "scenes/match/board.h"
#include "scenes/match/chat.h"
#include "scenes/match/hud.h"
#include "scenes/match/match_menu.h"
#include "scenes/match/opponent.h"
#include "scenes/match/own_profile.h"
#include "scenes/match/pack.h"
#include "scenes/match/result_screen.h"

namespace carrom {

void BuildMatchScene(Stage& stage, Variant variant) {
  const Board board = BuildBoard(stage);
  // The pack is built first, as an argument, because the bot needs its swing.
  BuildBot(board, BuildPack(board, variant), variant);
  board.surface.Add<InGameTotalPlayed>();

  Node& canvas = stage.canvas();
  // The menu, chat and profiles below take their places from this display, so it comes before
  // them.
  const Hud hud = BuildHud(canvas, board.geometry, variant);
  BuildMatchMenu(canvas, hud.footer);
  BuildChat(hud, board.geometry);
  BuildOpponentProfile(hud);
  BuildOwnProfile(hud);
  BuildResultScreen(canvas);
  BuildBanner(canvas);
}

}  // namespace carrom
