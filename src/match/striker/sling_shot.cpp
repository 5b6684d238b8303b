/*
 * Turns a drag from the striker into an aim and a power. A touch that begins on the striker starts
 * the pull, moves update its length and glide the aim, and lifting the finger passes the force to
 * the striker before the pull is cleared. Cancelled touches and turn changes clear it without a
 * shot.
 */
#include "match/striker/sling_shot.h"

#include "engine/input/input.h"
#include "match/controller/game_manager.h"
#include "match/striker/striker.h"
#include "match/tutorial_guide.h"
#include "match/utils.h"

namespace carrom {

float SlingShot::ForceFactor(float pull) {
  constexpr float kFineBelow = 0.5f;
  constexpr float kFineSlack = 0.15f;
  // A pull of 0.3 gives 0.15, one of 0.7 gives 0.7 / 1.4 = 0.5, and from 1.4 up the factor stays
  // 1. Pulls under 0.15 would come out negative, but OnTouchEnd fires none that short.
  return pull < kFineBelow ? pull - kFineSlack : std::min(pull / m_MaxDragRange, 1.f);
}

void SlingShot::OnCreate() {
  mStriker = node().Get<Striker>();
  ResetShot();
  if (Match()._ControlType != ControlType::StrikerPull) return;
  Input& input = App::Current().input();
  Listen(input.TouchesBegan, &SlingShot::OnTouchBegan);
  Listen(input.TouchesMoved, &SlingShot::OnTouchMoved);
  Listen(input.TouchesEnded, &SlingShot::OnTouchEnd);
  Listen(input.TouchesCancelled, &SlingShot::DropPull);
  Listen(Match().ChangeTurnEvent, &SlingShot::DropPull);
}

void SlingShot::OnTouchBegan(const Touches& touches) {
  if (!TutorialGuide::AllowsTouch() || !Match().pCanInteractToGame()) return;
  if (mStriker->pIsPositioningPriorityFlag || mStriker->IsReturning()) return;
  // Lifting the finger without a move must fire nothing.
  mDragDistance = 0;
  if (const Node* hit = Utils::GetStrikerOrBackgroundObject(touches))
    mIsDraggingStriker = hit->tag == tag::kStriker;
  if (!mIsDraggingStriker) return;
  mDefaultPos = Camera::Main->ScreenToWorld(touches.front().position);
  mStriker->PlayGlowScaleEffect(true, true);
}

bool SlingShot::CanAim() const {
  return mIsDraggingStriker && TutorialGuide::AllowsTouch() && !mStriker->pIsPositioningPriorityFlag &&
         Match().IsAiming();
}

void SlingShot::OnTouchMoved(const Touches& touches) {
  if (!CanAim()) return;
  // Points against the drag: a finger that goes from y = -3 to y = -4 gives a pull of +1, so the
  // shot goes up.
  pull_ = mDefaultPos - Camera::Main->ScreenToWorld(touches.front().position);
  mDragDistance = std::min(Length(pull_), m_MaxDragRange);
  if (mDragDistance <= kShortestPull) return ResetShot();
  FollowFinger();
}

// A finger that is held still reports no moves, and the aim must catch up with it all the same.
void SlingShot::OnUpdate() {
  // Skips a frame in which a move has already glided the aim.
  if (mDragDistance > kShortestPull && followed_in_frame_ != Time().frame && CanAim()) FollowFinger();
}

void SlingShot::FollowFinger() {
  constexpr float kAimRate = 10;
  followed_in_frame_ = Time().frame;
  SimulateSlingShot(Lerp(mStriker->pStrikerDirection, Normalized(pull_), Utils::GlideStep(kAimRate)),
                    mDragDistance);
}

void SlingShot::OnTouchEnd() {
  if (!TutorialGuide::AllowsTouch()) return;
  const bool fires = mIsDraggingStriker && mDragDistance > kShortestPull &&
                     !mStriker->pIsPositioningPriorityFlag && Match().pCanInteractToGame();
  // Must precede DropPull, which sets the distance to 0.
  if (fires) mStriker->ApplyForce(ForceFactor(mDragDistance));
  DropPull();
}

void SlingShot::DropPull() {
  mIsDraggingStriker = AImIsDraggingStriker = false;
  mDragDistance = 0;
  ResetShot();
}

void SlingShot::SimulateSlingShot(Vec2 direction, float dragDistance) {
  DottedLine& aim_line = mStriker->_DottedLine();
  // Has to be set before RaycastInDirection draws the line, so that its dots begin farther out the
  // longer the pull is.
  aim_line._StartPositionOfsset = aim_line.Delta() / Striker::_FixedLineLength + dragDistance;
  const Vec2 centre = mStriker->position();
  view_.m_PowerDots->DrawDottedLine(centre, centre - direction * dragDistance, -direction);
  mStriker->RaycastInDirection(direction);

  view_.m_AreaCovered->SetScale(dragDistance);
  view_.m_ArrowOject->SetScale(dragDistance);
  // The arrow's picture points up, which is 90 degrees, so a shot straight up needs no turn.
  view_.m_ArrowOject->rotation = AngleOf(direction) - 90;
  view_.m_ArrowImage->color = view_.m_PowerGradient.At(dragDistance / m_MaxDragRange);
}

void SlingShot::ResetShot() {
  view_.m_AreaCovered->SetScale(0);
  view_.m_ArrowOject->SetScale(0);
  view_.m_ArrowImage->color = view_.m_PowerGradient.At(0);
  view_.m_PowerDots->ResetLine();
  mStriker->_DottedLine().ResetLine();
}

}  // namespace carrom
