/*
 * Decides what a shot in the tutorial leads to: a potted man ends the shooting, and a striker that
 * comes to rest before that brings the pull hint back. StepMachine keeps the steps and calls the
 * hooks that are overridden here.
 */
#include "minigame/tutorial/tutorial_start_manager.h"

#include "match/board/carrom_men.h"
#include "match/controller/game_manager.h"
#include "shell/services/custom_vibration.h"

namespace carrom {

void TutorialStartManager::StrikerMovementStopped() {
  // After a pot FinishShooting has dropped the pull step, so the hint stays away.
  if (IsAtPullStep()) ShowHint();
}

void TutorialStartManager::OnPotted(CarromMen& puck, Pockets& /*pocket*/) {
  if (puck.pIsPucks()) FinishShooting();
}

void TutorialStartManager::ResetPucksPosition() {
  Node& man = *script_._CarromPuck;
  if (!man.Get<CarromMen>()->pIsPotted) man.SetWorldPosition(view_._CarromPuckInitPos->WorldPosition());
}

void TutorialStartManager::DisblePucks() {
  StepMachine::DisblePucks();
  script_._CarromPuck->Hide();
}

void TutorialStartManager::AnimationTextMiddle(std::string text) {
  view_.TurnTxt->text = std::move(text);
  view_.TurnTextBg->SetTrigger("In");
  CustomVibration::Single();
}

void TutorialStartManager::OnTutorialYesButton() {
  GameManager& match = Match();
  // Leave changes the scene at once, so the match is set up before it.
  match.SelectVariant(Variant::kDiscPool);
  match.SelectGameMode(GameMode::PRACTICE);
  match._EnableBot = true;
  Leave(scene::kMatchMaking);
}

}  // namespace carrom
