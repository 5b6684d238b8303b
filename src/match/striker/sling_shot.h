// Shooting by pulling back from the striker.
#pragma once

#include "engine/graphics/sprite.h"
#include "engine/input/touch.h"
#include "match/striker/dotted_line.h"

namespace carrom {

class Striker;

/// A touch that begins on the striker and is dragged away sets the aim and the power, and shows both; lifting
/// the finger fires. It sits on the striker's node.
class SlingShot final : public Component {
 public:
  struct View {
    Handle<Node> m_AreaCovered;  ///< A circle of radius 1, which is scaled to the pull.
    Handle<Node> m_ArrowOject;   ///< Points up; scaled likewise, and turned.
    Handle<Sprite> m_ArrowImage;
    Handle<DottedLine> m_PowerDots;
    Gradient m_PowerGradient;  ///< The arrow's colour, from no pull to a full one.
  };

  // Pulls are in world units.
  static constexpr float kShortestPull = 0.2f;  ///< One that is no longer fires nothing.
  static constexpr float m_MaxDragRange = 1.4f;

  /// The share of the striker's force that a pull gives. Short pulls are finer, for the gentlest touches.
  static float ForceFactor(float pull);

  explicit SlingShot(View view) : view_(std::move(view)) {}

  bool mIsDraggingStriker = false;    ///< A person is pulling.
  bool AImIsDraggingStriker = false;  ///< The computer has fired in this turn.

  float pDragDistance() const { return mDragDistance; }
  /// Aims the striker, and shows a pull of that length.
  void SimulateSlingShot(Vec2 direction, float dragDistance);
  /// Hides what that shows.
  void ResetShot();

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnTouchBegan(const Touches& touches);
  void OnTouchMoved(const Touches& touches);
  void OnTouchEnd();
  void DropPull();
  bool CanAim() const;
  void FollowFinger();

  View view_;
  Striker* mStriker = nullptr;
  Vec2 mDefaultPos;  ///< Where in the world the finger came down.
  Vec2 pull_;        ///< From the finger to there.
  float mDragDistance = 0;
  std::int64_t followed_in_frame_ = 0;
};

}  // namespace carrom
