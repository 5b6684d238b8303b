/*
 * Positions the striker on its baseline and aims it before the shot. The start of a touch decides
 * whether the finger holds the striker or the board, and later moves slide the one or turn the
 * aim; without a slingshot both end in RaycastInDirection, which stores the direction and redraws
 * the dotted line. CheckPlacement looks for a puck under the striker at each fixed step while it
 * is being placed. A puck found there blocks aiming, and after release ShiftPosition slides the
 * striker until it is clear.
 */
#include "engine/input/input.h"
#include "match/board/board_geometry.h"
#include "match/controller/game_manager.h"
#include "match/striker/striker.h"
#include "match/tutorial_guide.h"
#include "match/utils.h"

namespace carrom {
namespace {

bool TakesTouches() { return TutorialGuide::AllowsTouch() && Match().pCanInteractToGame(); }

MinMax Baseline() { return BoardGeometry::Instance->m_StrikerPositioningRange; }

/// The striker stops there, or leaves its line.
bool IsInTheWay(const Node& node) {
  return node.tag == tag::kCushion || node.tag == tag::kCarromMen || node.tag == tag::kPocket;
}

/// How much of the line lies on the playing surface.
float LengthOnSurface(Vec2 from, Vec2 direction, float length) {
  // Hits that are not cushions are passed over, so a puck on the way does not shorten the line.
  for (const Hit& hit :
       Physics().LinecastAll(from, from + Normalized(direction) * length, layer::kObstacles)) {
    if (hit.node().tag == tag::kCushion) return hit.distance;
  }
  return length;
}

void SetWorldX(Node& node, float x) { node.SetWorldPosition({x, node.WorldPosition().y}); }

}  // namespace

void Striker::ListenToTouches() {
  Input& input = App::Current().input();
  Listen(input.TouchesBegan, &Striker::OnTouchBegan);
  Listen(input.TouchesMoved, &Striker::OnTouchMoved);
  Listen(input.TouchesEnded, &Striker::OnTouchEnd);
  Listen(input.TouchesCancelled, [this] { mIsTouchingStriker = false; });
}

void Striker::OnTouchBegan(const Touches& touches) {
  constexpr float kGlowScaleWhileSliding = 0.45f;
  if (!TakesTouches()) return;
  if (const Node* hit = Utils::GetStrikerOrBackgroundObject(touches)) {
    mIsTouchingGameBoard = hit->tag == tag::kBoard;
    mIsTouchingStriker = hit->tag == tag::kStriker;
  }
  if (mIsTouchingStriker) {
    OnStrikerMovementStarted.Raise();
    PlayGlowScaleEffect(true, false);
  }
  // Checked last because it overrides the flags set above: a finger on a handle counts as holding
  // the striker and must not turn the aim.
  if (const Node* hit = Utils::GetHitObject(touches); hit != nullptr && hit->tag == tag::kSliderHandle) {
    mIsTouchingGameBoard = false;
    mIsTouchingStriker = true;
    ScaleGlow(kGlowScaleWhileSliding);
  }
  if (mIsTouchingGameBoard && !pIsPositioningPriorityFlag && Match().IsAiming())
    OnStrikerMovementStarted.Raise();
}

void Striker::OnTouchMoved(const Touches& touches) {
  if (!TakesTouches() || !Match().IsAiming()) return;
  // With a slingshot, a move made while holding the striker only raises the event; position and
  // aim are not changed here.
  const bool lever = mSlingShot == nullptr;
  if (mIsTouchingStriker) {
    if (lever) {
      const float x = Camera::Main->ScreenToWorld(touches.back().position).x;
      MoveTo(std::clamp(x, Baseline()._Min, Baseline()._Max), 0);
      RefreshLeverAim();
    }
    OnStrikerMoving.Raise();
  } else if (lever && mIsTouchingGameBoard && !pIsPositioningPriorityFlag) {
    AimForShooting(touches.front());
    OnStrikerMoving.Raise();
  }
}

void Striker::OnTouchEnd() {
  if (!TakesTouches()) return;
  mIsTouchingGameBoard = false;
  if (!std::exchange(mIsTouchingStriker, false)) return;
  PlayGlowScaleEffect(false, mApplyForceToStriker);
  ShiftStrikerPosition();
}

void Striker::MoveTo(float x, float rotation) {
  // Covers a part of the remaining distance per call, so it has to be called repeatedly to arrive.
  // It does not clamp: x must already lie on the baseline.
  SetWorldX(node(), Lerp(position().x, x, Utils::GlideStep(m_SmoothLerpSpeed)));
  st().rotation = rotation;
}

void Striker::AimForShooting(const Touch& touch) {
  constexpr float kFlattestAim = 0.1f;
  constexpr Vec2 kScreenToWorldAxes{1, -1};
  // The finger's movement is added to the current aim, so the aim turns relative to where it was
  // and does not jump to the finger. The y axis is flipped between screen and world.
  Vec2 aim = pStrikerDirection + (touch.position - touch.previous) * kScreenToWorldAxes * DeltaTime();
  // Player 1 shoots towards positive y, the other side towards negative; a move that would turn
  // the aim round is dropped whole.
  const bool backwards = Match()._PlayerTurn == Turn::PLAYER_1 ? aim.y < 0 : aim.y > 0;
  if (backwards) aim = pStrikerDirection;
  // Keeps the shot from running flat along the baseline: an aim of (0.8, 0.04) becomes (0.8, 0.1).
  if (std::abs(aim.y) <= kFlattestAim) aim.y = aim.y > 0 ? kFlattestAim : -kFlattestAim;
  RaycastInDirection(aim);
}

void Striker::RefreshLeverAim() {
  if (mSlingShot == nullptr) RaycastInDirection(pStrikerDirection);
}

void Striker::RaycastInDirection(Vec2 direction) {
  constexpr float kReach = 20;
  // Stored before the cast, since Launch shoots along it even when nothing is hit and the line is
  // not redrawn.
  pStrikerDirection = direction;
  // A circle as wide as the striker also finds a puck that only its edge would meet.
  const std::optional<Hit> hit =
      Physics().CircleCast(position(), radius(), direction, kReach, layer::kObstacles);
  if (hit && IsInTheWay(hit->node())) DrawAngleOfAiming(direction, *hit);
}

void Striker::DrawAngleOfAiming(Vec2 direction, const Hit& hit) {
  constexpr MinMax kLineLength{0.5f, 6};
  constexpr float kShortOfTheEnd = 0.2f;
  constexpr float kStandInLength = 2;
  const float reach =
      mSlingShot != nullptr ? m_SlingShotLineDistance + _DottedLine()._StartPositionOfsset : hit.distance;
  // Without a slingshot, a hit at 5 gives 4.8 and one at 9 is capped to 6. A hit at 0.6 would
  // leave 0.4, too short to show a direction, so 2 is used.
  float length = std::min(reach - kShortOfTheEnd, kLineLength._Max);
  if (std::abs(length) < kLineLength._Min) length = kStandInLength;

  // The last dot may lie a step beyond the end.
  length = LengthOnSurface(position(), direction, length + _DottedLine().Delta()) - _DottedLine().Delta();

  _DottedLine().DrawDottedLine(position(), position() + Normalized(direction) * length, direction,
                               hit.distance);
}

void Striker::CheckPlacement() {
  constexpr Color kInvalidPlaceColor{1, 0.45f, 0.45f};
  // ApplyForce makes the collider solid, which ends these checks for the length of the shot.
  if (collider().role != Collider::Role::kTrigger || !Match().IsAiming() || Match().mIsGameOver) return;

  // Cleared at each check, so that a puck the striker has left is not remembered.
  mTouchingPuck = nullptr;
  for (Collider* under :
       Physics().OverlapCircleAll(position(), radius(), Layers(layer::kWhite, layer::kBlackAndQueen))) {
    if (under->node().tag == tag::kCarromMen) mTouchingPuck = under->node();
  }
  pIsPositioningPriorityFlag = static_cast<bool>(mTouchingPuck);
  view_.spriteMrenderer->color = pIsPositioningPriorityFlag ? kInvalidPlaceColor : kWhite;
  extras_.warning->SetActive(pIsPositioningPriorityFlag && !IsReturning());
  glow().SetActive(!pIsPositioningPriorityFlag && !IsAnimRedGlow);
}

void Striker::ShiftStrikerPosition() {
  // Two routines at once would both push the striker.
  mStrikerShiftRoutine.Stop();
  mStrikerShiftRoutine = StartRoutine(ShiftPosition());
}

Routine Striker::ShiftPosition() {
  constexpr float kShiftSpeed = 2;
  // Gives CheckPlacement a step to examine the place where the striker was let go, before its
  // result is read.
  co_await NextStep();
  if (!mTouchingPuck) co_return;

  // Away from the puck's centre: at 1.0 with the puck at 1.2 the striker goes left. The side is
  // chosen once and changes only at the ends of the baseline, so a second puck on the way cannot
  // send it back and forth.
  float direction = position().x < mTouchingPuck->WorldPosition().x ? -1 : 1;
  while (pIsPositioningPriorityFlag && !IsReturning() && Match().IsAiming()) {
    const float x =
        std::clamp(position().x + direction * kShiftSpeed * DeltaTime(), Baseline()._Min, Baseline()._Max);
    SetWorldX(node(), x);
    if (Match()._CurrentGameMode == GameMode::PRACTICE)
      SetWorldX(*extras_.slider_handles[IndexOf(Match()._PlayerTurn)], x);
    if (x == Baseline()._Max) direction = -1;
    if (x == Baseline()._Min) direction = 1;
    co_await NextFrame();
  }
  // The line still starts from the old position until it is cast anew.
  RefreshLeverAim();
}

}  // namespace carrom
