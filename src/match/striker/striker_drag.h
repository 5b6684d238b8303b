// The sliders that move the striker along its baseline.
#pragma once

#include <optional>
#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/input/touch.h"
#include "match/match_types.h"

namespace carrom {

/// One side's slider. It sits on the handle, whose node has the hit area and a tag of its own. While the
/// handle is held, it and the striker roll after the finger; it is dimmed while the other side plays.
class StrikerDrag : public Component {
 public:
  struct View {
    Handle<Sprite> under;  ///< The handle's face, which rolls.
    std::vector<Handle<Sprite>> m_SpriteFadeoutGroup;
  };

  explicit StrikerDrag(View view, Turn side = Turn::PLAYER_1) : view_(std::move(view)), side_(side) {}

  bool mIsDraggingStriker = false;

  void FadeOut(bool fadeout);

 private:
  void OnCreate() override;
  void OnStart() override { ShowWhoseTurn(); }
  void OnUpdate() override;
  void OnTouchBegan(const Touches& touches);
  void OnTouchMoved(const Touches& touches);
  void OnTouchEnd();
  void OnTurnChange();
  void ShowWhoseTurn();
  bool TakesTouches() const;
  void FollowFinger();

  View view_;
  Turn side_;
  std::optional<float> finger_x_;  ///< In the world, once the finger has moved.
  std::int64_t followed_in_frame_ = 0;
};

/// Player 2's, in pass-and-play.
class StrikerDragP2 final : public StrikerDrag {
 public:
  explicit StrikerDragP2(View view) : StrikerDrag(std::move(view), Turn::PLAYER_2) {}
};

}  // namespace carrom
