/*
 * Brings the pieces from a stack to the places of the layout and then opens the start panel. The
 * target appears first, the stack lies still for three seconds, and a joint glide of one second
 * ends with the colliders back on and the striker ready.
 */
#include "match/board/board_geometry.h"
#include "match/controller/game_manager.h"
#include "match/striker/striker.h"
#include "minigame/lucky_shot/mini_game_ui_handler.h"

namespace carrom {

Routine MiniGameTutorialUIHandler::MiniGameObjectRandomNumber() {
  Animator& target = *table_.MiniGameObjectCircle[layout_.circleNo];
  target.node().Show();
  target.SetTrigger("ScalAlpha");

  std::vector<std::pair<Handle<CarromMen>, Vec2>> places;
  places.emplace_back(table_.QueenObj, layout_.QueenPos);
  places.emplace_back(table_.StrikerObj, layout_.StrikerPos);
  // White pieces beyond the layout's count are not touched and stay hidden.
  for (std::size_t i = 0; i < layout_.pucks.size(); ++i)
    places.emplace_back(table_.WhitePuckObj[i], layout_.pucks[i]);

  // Until they lie apart the discs pass through each other.
  const Vec2 centre = BoardGeometry::Instance->_PucksRootTransform->WorldPosition();
  for (const auto& [disc, place] : places) {
    // Switched off before the disc is shown and moved, since stacked discs overlap.
    disc->collider().SetEnabled(false);
    disc->node().Show();
    disc->node().SetWorldPosition(centre + layout_.QueenPos);
  }
  co_await Seconds(kStackedSeconds);

  Tween glide;
  for (const auto& [disc, place] : places)
    glide = glide.With(tween::MoveInWorld(disc->node(), centre + place * Match().HexaScale, kGlideSeconds));
  // The routine ends while the glide is still running, so the callback holds its own copy of
  // `places`.
  Play(glide.Then([this, places] {
    for (const auto& [disc, place] : places) disc->collider().SetEnabled(true);
    strikercompletedposition();
  }));
}

void MiniGameTutorialUIHandler::strikercompletedposition() {
  table_.StrikerObj->ResetDefaultProperty();
  // The slider starts where the layout puts the striker, so the two agree before the first drag.
  table_.slider_handle->box.position.x = layout_.StrikerPos.x;
  view_.TutorialCanvas->Open();
}

}  // namespace carrom
