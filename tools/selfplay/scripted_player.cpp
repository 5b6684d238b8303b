/*
 * Plays a person's turns through the same drags and taps that a finger would make. A turn waits
 * until the board accepts a shot, plans with PlanShot, spoils the aim a little, then slides the
 * striker into place and shoots. World positions become screen positions only at the moment of
 * each gesture.
 */
#include "selfplay/scripted_player.h"

#include "match/board/board_geometry.h"
#include "match/controller/game_manager.h"
#include "match/striker/striker.h"

namespace carrom {
namespace {

constexpr double kDragSeconds = 0.15;

Vec2 OnScreen(Vec2 place) { return Camera::Main->WorldToScreen(place); }

/// The pull that gives that share of the force, or the nearest that any gives.
float PullFor(float force) {
  constexpr float kStep = 0.005f;
  // Walks up in small steps until ForceFactor reaches the wanted share, which needs no inverse of
  // that function. The start lies one step above the shortest pull.
  float pull = SlingShot::kShortestPull + kStep;
  while (pull < SlingShot::m_MaxDragRange && SlingShot::ForceFactor(pull) < force) pull += kStep;
  return pull;
}

// A piece that is not potted but whose collider is not solid yet, or a striker on its way back,
// would make a plan out of date before it is played.
bool IsBoardReady() {
  const BoardGeometry& board = *BoardGeometry::Instance;
  const auto is_settled = [](const auto& piece) {
    return piece->pIsPotted || piece->collider().role == Collider::Role::kSolid;
  };
  return !board.striker->IsReturning() && std::ranges::all_of(board.pieces(), is_settled);
}

}  // namespace

bool ScriptedPlayer::WaitForTurn() {
  // Enough for the computer to clear the board in one visit.
  constexpr double kLongestWait = 600;
  // The computer's turns pass inside this wait, so it can span several of its shots.
  game_.WaitUntil(
      [] {
        return Match().mIsGameOver || (Match().pCanInteractToGame() && Match().IsAiming() && IsBoardReady());
      },
      kLongestWait, "a person's turn");
  return !Match().mIsGameOver;
}

bool ScriptedPlayer::TakeTurn() {
  constexpr float kLongestLookAtThePack = 2;
  if (!WaitForTurn()) return false;
  if (!BoardGeometry::Instance->IsRotateOff && Match().pIsYourTurn()) {
    game_.Wait(chance_.Float(0.2f, kLongestLookAtThePack));
    game_.TapAt(OnScreen(BoardGeometry::Instance->_PucksRootTransform->WorldPosition()));
  }
  // Planned after the look and the tap, so that it uses the positions as they are just before the
  // slide.
  ShotPlan plan = PlanShot(chance_);
  plan.direction = Rotated(plan.direction, chance_.Float(-aim_error_, aim_error_));
  Play(plan);
  return true;
}

void ScriptedPlayer::PlayMatch() {
  while (!Match().mIsGameOver) TakeTurn();
}

void ScriptedPlayer::Play(const ShotPlan& plan) {
  // The direction was worked out from plan.x, so the striker has to be there before Shoot reads
  // its position.
  Slide(plan.x);
  Shoot(plan.direction, plan.force);
}

void ScriptedPlayer::Slide(float x) {
  constexpr double kCatchUpSeconds = 0.3;
  const Vec2 handle =
      BoardGeometry::Instance->sides[IndexOf(Match()._PlayerTurn)].slider_striker->node().WorldPosition();
  // The handle keeps its own y, so the drag is level in the world.
  game_.Drag(OnScreen(handle), OnScreen({x, handle.y}), kDragSeconds, kCatchUpSeconds);
}

void ScriptedPlayer::Shoot(Vec2 direction, float force) {
  constexpr double kCatchUpSeconds = 0.7;
  const Vec2 striker = Striker::Instance->position();
  // The finger moves against the shot: for direction (0, 1) and a pull of 0.5 it ends 0.5 below
  // the striker.
  game_.Drag(OnScreen(striker), OnScreen(striker - direction * PullFor(force)), kDragSeconds,
             kCatchUpSeconds);
}

}  // namespace carrom
