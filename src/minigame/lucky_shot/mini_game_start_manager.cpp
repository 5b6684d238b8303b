/*
 * Referees the single shot of a Lucky Shot round. Once the striker has stopped or been potted, a
 * routine waits for the whole board to rest, opens a short window in which the ring triggers
 * report the queen, and then settles on a prize or a miss. A queen in the target's pocket settles
 * it earlier. Either outcome moves the step queue off the pull step, and that is how the other
 * methods know that the round is decided.
 */
#include "minigame/lucky_shot/mini_game_start_manager.h"

#include "match/board/board_geometry.h"
#include "match/controller/game_manager.h"
#include "match/striker/striker.h"
#include "minigame/lucky_shot/mini_game_ui_handler.h"
#include "shell/services/ads_manager.h"
#include "shell/services/custom_vibration.h"

namespace carrom {
namespace {

MiniGameTutorialUIHandler& Panel() { return *MiniGameTutorialUIHandler::Instance; }

bool IsAnythingMoving() {
  const auto moves = [](const auto& disc) { return disc->body().Speed() > 0; };
  return moves(Striker::Instance) || std::ranges::any_of(BoardGeometry::Instance->pieces(), moves);
}

bool IsTarget(const Pockets& pocket) {
  return BoardGeometry::Instance->GetPocketObjectIndex(pocket.pPocketId()) == Panel().layout().circleNo;
}

}  // namespace

void MiniGameTutorialStartManager::OnCreate() {
  if (!Instance) Instance = this;
  StepMachine::OnCreate();
}

void MiniGameTutorialStartManager::OnPlayBegun() {
  GlowObj->Show();
  script_.CircleAnim->Show();
  Panel().ShowHeading(true);
}

// The flag latches: when the match returns to aiming after the shot, it stays set, and so no
// second shot is allowed.
void MiniGameTutorialStartManager::OnFixedStep() { shot_taken_ |= !Match().IsAiming(); }

// The outcome.

void MiniGameTutorialStartManager::OnPotted(CarromMen& puck, Pockets& pocket) {
  if (!puck.pIsPucks()) {
    // A potted striker does not announce that it has stopped.
    StrikerMovementStopped();
  } else if (puck.IsQueen()) {
    GlowObj->Hide();
    // In another pocket the queen wins nothing here; the miss follows when the board has come to
    // rest.
    if (IsTarget(pocket)) CompleteCong(lucky_shot::kTopPrize);
  }
}

void MiniGameTutorialStartManager::OnFoul() { CustomVibration::Single(); }

void MiniGameTutorialStartManager::StrikerMovementStopped() {
  // Stopping and potting can both lead here, so a running watch is not started twice.
  if (!IsDecided() && !watch_.IsRunning()) watch_ = StartRoutine(DetectQueenMovement());
}

Routine MiniGameTutorialStartManager::DetectQueenMovement() {
  constexpr float kReportSeconds = 0.1f;
  // A queen that lies still may yet be struck by a piece that does not.
  while (IsAnythingMoving()) co_await NextFrame();
  // From here on the rings accept the queen. The pause leaves time for their trigger callbacks to
  // run before LateCall compares the reports.
  TriggerOn = true;
  co_await Seconds(kReportSeconds);
  LateCall();
}

void MiniGameTutorialStartManager::Report(const lucky_shot::Ring& ring) {
  // The order of the reports does not matter: a queen touching the rings of 2000 and 500 coins
  // wins 2000 either way.
  if (best_ring_ == nullptr || ring.coins > best_ring_->coins) best_ring_ = &ring;
}

void MiniGameTutorialStartManager::LateCall() {
  // The queen may have dropped into the target's pocket while the watch was still waiting.
  if (IsDecided()) return;
  best_ring_ != nullptr ? CompleteCong(*best_ring_) : Miss();
}

void MiniGameTutorialStartManager::CompleteCong(const lucky_shot::Ring& prize) {
  constexpr float kFanfareAfter = 1.5f;
  // The prize must be set before FinishShooting, which announces the next step and so leads to the
  // panel that shows it.
  Panel().SetPrize(prize);
  After(kFanfareAfter, &MiniGameTutorialStartManager::SoundWin);
  FinishShooting();
}

void MiniGameTutorialStartManager::SoundWin() { PlaySound("MiniGameWin"); }

void MiniGameTutorialStartManager::Miss() {
  // Relabelling the pull step makes IsDecided true. The announcement 0.15 s later fills the panel
  // with the start texts, which the popup replaces after 1 s, before it opens the panel.
  mTutQueue.front()._TutorialType = TutorialType::TutorialStart;
  PlayNextTut();
  GlowObj->Hide();
  StartRoutine(Panel().BetterluckNexttimePopup());
}

// The ways out.

void MiniGameTutorialStartManager::OnTutorialComplete() {
  // A second tap while the next scene loads would move the cycle on by two layouts.
  if (Scene().IsLoading()) return;
  Panel().SetSelectedPosition();
  if (AdsManager::Instance) AdsManager::Instance->hideBanner();
  Match().MiniGameHomeInterstial = true;
  Leave(scene::kHome);
}

void MiniGameTutorialStartManager::OnTutorialYesButton() {
  if (Scene().IsLoading()) return;
  // Paying comes before the layout moves on, so a player who lacks the diamonds keeps both the
  // panel and the layout.
  if (!wallet::Spend(lucky_shot::kPrice)) return PlayClick();
  Panel().SetSelectedPosition();
  // A pocket pays at once, so the last shot may not have come to rest.
  Match().pCurrentGameState = GameState::STRIKER_POSITIONING_AIMING;
  Leave(scene::kLuckyShot);
}

void MiniGameTutorialStartManager::OnBackKey() {
  if (Panel().uncollected_prize() > 0) return;
  // A round that is given up keeps its layout, and earns no offer.
  IsDecided() ? OnTutorialComplete() : Leave(scene::kHome);
}

void CheckLuckyshoottrigger::OnTriggerStay(Collider& other) {
  const Handle<MiniGameTutorialStartManager>& manager = MiniGameTutorialStartManager::Instance;
  if (!manager || !manager->TriggerOn) return;
  const CarromMen* piece = other.node().Get<CarromMen>();
  if (piece == nullptr || !piece->IsQueen()) return;
  manager->Report(ring_);
  // Switching off its own collider ends the callbacks, so the ring reports once.
  node().Get<Collider>()->SetEnabled(false);
}

}  // namespace carrom
