/*
 * Drives one Lucky Shot in three calls made in order: open the scene, shoot, then wait for the
 * prize.
 */
#include "selfplay/lucky_shot.h"

#include "match/controller/game_manager.h"
#include "minigame/lucky_shot/mini_game_start_manager.h"
#include "minigame/lucky_shot/mini_game_ui_handler.h"
#include "selfplay/scripted_player.h"

namespace carrom {

using Panel = MiniGameTutorialUIHandler;

void OpenLuckyShot(Driver& game, int layout) {
  constexpr double kOpeningSeconds = 0.3;
  // Set before entering, so the scene finds the chosen layout when it starts.
  keys::SelectedMiniGamePosition.Set(layout);
  TutorialGuide::Enter(scene::kLuckyShot);
  game.Wait(Panel::kStackedSeconds + Panel::kGlideSeconds + kOpeningSeconds);
}

void TakeLuckyShot(Driver& game, const LuckyShotPlan& plan) {
  game.Tap("LuckyStart");
  game.Wait(Popup::kCloseSeconds);
  // Board units are scaled here: at a HexaScale of 0.5, an x of 2 becomes 1.
  ScriptedPlayer(game).Play(
      {.x = plan.x * Match().HexaScale, .direction = Direction(plan.degrees), .force = plan.force});
}

int AwaitLuckyPrize(Driver& game) {
  game.WaitUntil([] { return !MiniGameTutorialStartManager::Instance->IsAt(TutorialType::PullTutorial); });
  return Panel::Instance->uncollected_prize();
}

}  // namespace carrom
