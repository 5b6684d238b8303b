// What the computer is seen to do with the striker.
#include "bot/ai_bot.h"
#include "match/controller/game_manager.h"
#include "match/striker/striker.h"

namespace carrom {
namespace {

// A glide, and a turn of the aim, cover this share of what is left in a second, until they are this close.
constexpr float kGlideRate = 4;
constexpr float kGlideArrival = 0.01f;
constexpr float kAimRate = 5;
constexpr float kAimArrival = 0.001f;

/// How fast the striker's picture turns in a glide, in degrees a second; twice that in a long one.
constexpr float power = 160;
constexpr float kLongGlide = 1.5f;

/// The strength that the aim shows, which has no bearing on the shot.
constexpr MinMax m_ShotForceRange{0.3f, 0.45f};

}  // namespace

void AIBot::A1() {
  constexpr float kUnmoved = 1e-5f;
  const Vec2 striker = mStriker->position();
  if (mSearchRoutinedata.IsRunning() || Distance(striker, pos) >= kUnmoved) return;

  const MinMax& baseline = search_->table().m_StrikerPositioningRange;
  pos = {Random().Float(baseline._Min, baseline._Max), striker.y};
  if (IsOverlappingRandomPosition()) {
    pos = striker;
  } else {
    mSearchRoutinedata = StartRoutine(MoveToPositionData(pos));
  }
}

void AIBot::StopToying() {
  Cancel(&AIBot::A1);
  if (!mSearchRoutinedata.IsRunning()) return;
  mSearchRoutinedata.Stop();
  mStriker->node().SetWorldPosition(pos);
}

bool AIBot::IsOverlappingRandomPosition() const {
  return OverlapsAPiece(pos, search_->table().gauge.StrikerBallRadius);
}

Routine AIBot::MoveToPositionData(Vec2 spot) {
  co_await MoveToPosition(spot);
  if (!IsOverlappingRandomPosition()) co_return;
  co_await ShiftStrikerPositionIfColliding();
  pos = mStriker->position();
}

Routine AIBot::MoveToPosition(Vec2 spot) {
  const float spin = Distance(mStriker->position(), spot) < kLongGlide ? power : 2 * power;
  while (GlideTowards(spot, spin)) co_await NextFrame();
  mStriker->node().SetWorldPosition(spot);
}

bool AIBot::GlideTowards(Vec2 spot, float spin) {
  if (Distance(mStriker->position(), spot) <= kGlideArrival) return false;
  const Vec2 next = Lerp(mStriker->position(), spot, Clamp01(DeltaTime() * kGlideRate));
  mStriker->node().SetWorldPosition(next);
  if (next.x != spot.x) {
    x += (next.x < spot.x ? -spin : spin) * DeltaTime();
    mStriker->st().SetWorldRotation(x);
  }
  return true;
}

Routine AIBot::ShiftStrikerPositionIfColliding() {
  const MinMax baseline = search_->table().m_StrikerPositioningRange;
  const float side = SideTowardsMiddle(mStriker->position().x);
  while (mStriker->pIsPositioningPriorityFlag) {
    const Vec2 next = mStriker->position() + Vec2{side * Marker::kNudgeSpeed * DeltaTime(), 0};
    if (next.x < baseline._Min || next.x > baseline._Max) break;
    mStriker->node().SetWorldPosition(next);
    co_await NextFrame();
  }
}

Routine AIBot::ChangeDirection(Vec2 target) {
  mStriker->AiBotGlowMethod();
  const float shown_force = CosmeticRandom().Float(m_ShotForceRange._Min, m_ShotForceRange._Max);
  while (Distance(mStriker->pStrikerDirection, target) > kAimArrival) {
    const Vec2 aim = Lerp(mStriker->pStrikerDirection, target, Clamp01(DeltaTime() * kAimRate));
    mStriker->RaycastInDirection(aim);
    if (SlingShot* sling = mStriker->pSlingShot()) sling->SimulateSlingShot(aim, shown_force * 2);
    co_await NextFrame();
  }
  mStriker->RaycastInDirection(mStriker->pStrikerDirection);
}

}  // namespace carrom
