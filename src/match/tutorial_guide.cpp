/*
 * Starts the tutorial and passes touch and puck questions to its guide. Outside that mode InCharge
 * gives null, so touches are allowed and PrepareNextShot does nothing.
 */
#include "match/tutorial_guide.h"

#include "match/controller/game_manager.h"
#include "match/table/lobby_data_handler.h"

namespace carrom {

void TutorialGuide::Enter(std::string scripted_scene) {
  Match().ResetData();
  Match().SelectGameMode(GameMode::TUTORIAL);
  Match()._GameSceneName = scripted_scene;
  LobbyDataHandler::_Instance->SetPageData(0);
  // Comes last because it moves the name away, which _GameSceneName needs first.
  Scene().Load(std::move(scripted_scene));
}

TutorialGuide* TutorialGuide::InCharge() {
  return Match()._CurrentGameMode == GameMode::TUTORIAL ? current_.Get() : nullptr;
}

bool TutorialGuide::AllowsTouch() {
  const TutorialGuide* guide = InCharge();
  return guide == nullptr || guide->IsAtPullStep();
}

void TutorialGuide::PrepareNextShot() {
  if (TutorialGuide* guide = InCharge()) guide->ResetPucksPosition();
}

}  // namespace carrom
