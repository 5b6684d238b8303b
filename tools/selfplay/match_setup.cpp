/*
 * Puts the table, mode, variant, bot and opener into the shared match before it loads the scene,
 * then runs one frame. Whatever subscribes to the match, such as a report or a referee, is created
 * after this returns.
 */
#include "selfplay/match_setup.h"

#include "match/controller/game_manager.h"
#include "match/table/lobby_data_handler.h"
#include "shell/screens/variant.h"

namespace carrom {

void StartMatch(Driver& game, const MatchSetup& setup) {
  LobbyDataHandler::_Instance->SetPageData(setup.table);
  GameManager& match = Match();
  match.ResetData();
  match.SelectGameMode(GameMode::PRACTICE);
  match.SelectVariant(setup.variant);
  match._EnableBot = !setup.two_players;
  if (match._EnableBot) {
    match.SetBotData();
    match.m_PucksImage.SetSpriteSelectAiBot(match.TableData().FinalMarbleValue);
  }
  match.SetOpener(setup.two_players ? Turn::PLAYER_1 : setup.opener);

  match._GameSceneName = InfoOf(setup.variant).scene;
  Scene().Load(match._GameSceneName);
  game.Frame();
}

}  // namespace carrom
