// The camera of a scene with a board.
#pragma once

#include <vector>

#include "engine/graphics/camera.h"
#include "match/match_types.h"

namespace carrom {

/// Takes the player's view, then zooms in until the playing surface nearly fills the screen's width. Its node
/// needs a `Camera`.
class MainCameraView final : public Component {
 public:
  struct CameraView {
    Turn _playerTurn = Turn::PLAYER_1;  ///< The side that looks at the board this way.
    float _Rotation = 0;
    Vec2 _Position;
  };

  /// The zoom has ended.
  static inline Event<> CameraSetupReadyEvent;

  /// `surface` is a node whose box is the playing surface; the view gets no narrower than `min_fov` degrees.
  MainCameraView(std::vector<CameraView> views, Handle<Node> surface, float min_fov)
      : _Views(std::move(views)), surface_(std::move(surface)), _MinFOV(min_fov) {}

  /// Takes the view of the side that faces `playerTurn`.
  void DoSetCameraView(Turn playerTurn);

 private:
  void OnStart() override;
  Routine SetCameraFOV();
  /// How far across the screen the surface reaches, as a fraction of its width.
  float SurfaceReach(const Camera& camera) const;

  std::vector<CameraView> _Views;
  Handle<Node> surface_;
  float _MinFOV;
};

}  // namespace carrom
