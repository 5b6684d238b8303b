#include "match/tutorial_guide.h"

#include "match/controller/game_manager.h"

namespace carrom {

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
