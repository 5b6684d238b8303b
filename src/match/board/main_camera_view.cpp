/*
 * Sets the camera to one side's view of the board, then narrows the field of view over several
 * frames until the surface nearly fills the width or the minimum is reached. Either way the ready
 * event follows.
 */
#include "match/board/main_camera_view.h"

#include "match/controller/game_manager.h"

namespace carrom {

void MainCameraView::OnStart() {
  // The argument is the side being faced, so this gives player 1's view.
  if (Match()._CurrentGameMode == GameMode::PRACTICE) DoSetCameraView(Turn::PLAYER_2);
  if (surface_) StartRoutine(SetCameraFOV());
}

void MainCameraView::DoSetCameraView(Turn playerTurn) {
  const auto found = std::ranges::find(_Views, Other(playerTurn), &CameraView::_playerTurn);
  const CameraView view = found != _Views.end() ? *found : CameraView{};
  node().SetPosition(view._Position);
  node().rotation = view._Rotation;
}

Routine MainCameraView::SetCameraFOV() {
  constexpr float kWantedReach = 0.93f;
  constexpr float kDegreesPerSecond = 50;
  // Taken in one piece, the step of a slow frame would overshoot and crop the board.
  constexpr float kFinestStep = 0.05f;

  co_await EndOfFrame();
  Camera& camera = *node().Get<Camera>();
  for (float degrees = 0; SurfaceReach(camera) < kWantedReach && camera.field_of_view > _MinFOV;
       degrees -= kFinestStep) {
    // At 60 frames a second a frame earns about 0.83 degrees, spent in some 16 steps with the
    // reach measured before each; the rest carries over.
    while (degrees < kFinestStep) {
      co_await NextFrame();
      degrees += kDegreesPerSecond * DeltaTime();
    }
    camera.field_of_view -= kFinestStep;
  }
  CameraSetupReadyEvent.Raise();
}

float MainCameraView::SurfaceReach(const Camera& camera) const {
  const Rect surface = surface_->ToWorld().Bounds(surface_->Area());
  // In a view turned by 180 degrees the minimum corner is the one on the right, so both are
  // measured.
  return std::max(camera.WorldToViewport(surface.min).x, camera.WorldToViewport(surface.max).x);
}

}  // namespace carrom
