/*
 * Picks one hint a frame from the state of the match and the striker, then eases the label's node
 * in or out. The first test in Advice that holds wins, so their order is the order of priority.
 */
#include "shell/screens/hud/shot_hint.h"

#include "match/board/board_geometry.h"
#include "match/controller/game_manager.h"
#include "match/striker/striker.h"

namespace carrom {
namespace {

/// Empty while no turn's timer runs.
std::string Advice() {
  const GameManager& match = Match();
  const Striker& striker = *Striker::Instance;
  if (!match.mTimeIsRemaining) return "";
  if (!match.pCanInteractToGame()) return match.pOpponentProfileData._Name + " is aiming…";
  if (!BoardGeometry::Instance->IsRotateOff && match.pIsYourTurn()) return "Touch to stop the pack";
  if (striker.pIsPositioningPriorityFlag && !striker.IsReturning()) return "No room for the striker";
  if (striker.pSlingDragDistance() > SlingShot::kShortestPull) return "Release to strike";
  if (match._QueenSupportRequired) return "Cover the queen!";
  if (match.variant() != Variant::kDiscPool && match.pQueenHasToPotFirst()) return "Pot the queen first!";
  return "Slide, then pull back";
}

}  // namespace

void ShotHint::OnLateUpdate() {
  constexpr float kFadeSeconds = 0.15f;
  const std::string advice = Advice();
  // An empty hint leaves the last words in place, so they stay readable while the node fades.
  if (!advice.empty()) text_->text = advice;
  // With 0.03 s a frame the step is 0.2, so a full fade takes five frames.
  node().opacity = Clamp01(node().opacity + (advice.empty() ? -1.f : 1.f) * DeltaTime() / kFadeSeconds);
}

}  // namespace carrom
