/*
 * Marks the unpotted men of the side to play by a flag on their animator: set at the start and at
 * turn changes, lowered in the late update once a pull begins or the man moves.
 */
#include "match/decorations/shimmer_effect.h"

#include "match/controller/game_manager.h"
#include "match/striker/striker.h"

namespace carrom {

void ShimmerEffect::OnStart() {
  Listen(Match().ChangeTurnEvent, &ShimmerEffect::OnTurnChange);
  OnTurnChange();
}

void ShimmerEffect::OnTurnChange() {
  if (Match()._CurrentGameMode != GameMode::PRACTICE) return;
  const CarromMenType to_play =
      Match()._PlayerTurn == Turn::PLAYER_1 ? CarromMenType::WHITE : CarromMenType::BLACK;
  Anim->SetFlag("In", carrommen->_CarromMenType == to_play && !carrommen->pIsPotted);
}

void ShimmerEffect::OnLateUpdate() {
  if (!Anim->GetFlag("In")) return;
  const SlingShot* pull = Striker::Instance->pSlingShot();
  // Without a sling shot, as in the lever scheme, the man's own motion or potting is what lowers
  // the flag.
  const bool shooting = pull != nullptr && (pull->mIsDraggingStriker || pull->AImIsDraggingStriker);
  if (shooting || carrommen->pIsPotted || carrommen->body().Speed() > 0) Anim->SetFlag("In", false);
}

}  // namespace carrom
