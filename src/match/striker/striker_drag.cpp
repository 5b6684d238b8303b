/*
 * Turns a finger on the slider handle into movement of both handle and striker. A touch that
 * begins on the handle sets the dragging flag, each move stores the finger's x, clamped to the
 * baseline, and FollowFinger then glides both pieces part of the way there. OnUpdate repeats the
 * glide in frames without a move, and the end of the touch hands over to the striker's own shift
 * routine.
 */
#include "match/striker/striker_drag.h"

#include "engine/input/input.h"
#include "match/board/board_geometry.h"
#include "match/controller/game_manager.h"
#include "match/striker/striker.h"
#include "match/utils.h"

namespace carrom {

void StrikerDrag::OnCreate() {
  // With another control type nothing is subscribed, so the handle gets only the tint that OnStart
  // gives it.
  if (Match()._ControlType != ControlType::StrikerPull) return;
  Input& input = App::Current().input();
  Listen(input.TouchesBegan, &StrikerDrag::OnTouchBegan);
  Listen(input.TouchesMoved, &StrikerDrag::OnTouchMoved);
  Listen(input.TouchesEnded, &StrikerDrag::OnTouchEnd);
  Listen(input.TouchesCancelled, &StrikerDrag::OnTouchEnd);
  Listen(Match().ChangeTurnEvent, &StrikerDrag::OnTurnChange);
}

bool StrikerDrag::TakesTouches() const {
  return Match().pCanInteractToGame() && (!Match().IsPassAndPlay() || Match()._PlayerTurn == side_);
}

void StrikerDrag::OnTouchBegan(const Touches& touches) {
  if (!TakesTouches()) return;
  const Node* hit = Utils::GetHitObject(touches);
  if (hit == nullptr || hit->tag == tag::kStriker) return;
  mIsDraggingStriker = hit->tag == node().tag;
  // Without a stored x OnUpdate does nothing, so a mere tap on the handle leaves the striker where
  // it is.
  finger_x_.reset();
  Striker::Instance->OnStrikerDrag.Raise();
}

void StrikerDrag::OnTouchMoved(const Touches& touches) {
  if (!mIsDraggingStriker) return;
  const MinMax baseline = BoardGeometry::Instance->m_StrikerPositioningRange;
  finger_x_ =
      std::clamp(Camera::Main->ScreenToWorld(touches.back().position).x, baseline._Min, baseline._Max);
  FollowFinger();
}

// A finger that is held still reports no moves, and the striker must catch up with it all the same.
void StrikerDrag::OnUpdate() {
  if (finger_x_ && followed_in_frame_ != Time().frame) FollowFinger();
}

void StrikerDrag::FollowFinger() {
  constexpr float kDegreesPerUnit = 170;
  Striker& striker = *Striker::Instance;
  if (!TakesTouches() || !Match().IsAiming() || striker.IsReturning()) return;
  // Stamped only after the checks have passed; OnUpdate compares it, so a frame in which a move
  // was followed gets no further step from there.
  followed_in_frame_ = Time().frame;

  // At the striker's own rate, so that the two stay level.
  const Vec2 from = node().WorldPosition();
  const float x = Lerp(from.x, *finger_x_, Utils::GlideStep(Striker::m_SmoothLerpSpeed));
  node().SetWorldPosition({x, from.y});
  // A step of 0.1 to the right takes 17 from the rotation, and the striker is given the same
  // angle.
  view_.under->node().rotation -= (x - from.x) * kDegreesPerUnit;
  striker.MoveTo(*finger_x_, view_.under->node().rotation);
  striker.OnStrikerMoving.Raise();
}

void StrikerDrag::OnTouchEnd() {
  finger_x_.reset();
  if (std::exchange(mIsDraggingStriker, false)) Striker::Instance->ShiftStrikerPosition();
  Striker::Instance->OnStrikerStop.Raise();
}

void StrikerDrag::OnTurnChange() {
  node().SetWorldPosition({0, node().WorldPosition().y});
  // A stored x would make OnUpdate glide the handle away from the centre again.
  finger_x_.reset();
  ShowWhoseTurn();
}

void StrikerDrag::ShowWhoseTurn() {
  const bool idle = Match()._PlayerTurn != side_;
  FadeOut(idle);
  if (Match().IsPassAndPlay()) node().Get<Collider>()->SetEnabled(!idle);
}

void StrikerDrag::FadeOut(bool fadeout) {
  constexpr Color m_ColorFadeout{0.45f, 0.5f, 0.55f};
  for (const auto& sprite : view_.m_SpriteFadeoutGroup) sprite->color = fadeout ? m_ColorFadeout : kWhite;
  view_.under->color = fadeout ? kGrey : kWhite;
}

}  // namespace carrom
