/*
 * Captures solid pieces whose centre comes near enough to the pocket, starts the optional net and
 * particle effects, and hands the piece to whoever listens for pots.
 */
#include "match/board/pockets.h"

#include "match/board/carrom_men.h"

namespace carrom {
namespace {

constexpr float kEffectDelaySeconds = 0.5f;

}  // namespace

void Pockets::OnTriggerStay(Collider& other) {
  // What is no solid is being lifted out of a pocket, or carried past one.
  if (other.role != Collider::Role::kSolid) return;
  // Touching the trigger is not enough: a piece may overlap the rim and still roll on.
  if (Distance(position(), other.node().WorldPosition()) >= measure::kCaptureRadius) return;

  if (view_.netanim) StartRoutine(BlinkNet());
  if (view_.ParticleObj) StartRoutine(ShowParticles());
  // Disabled before the event, so that the next physics step does not report the same pot again.
  other.SetEnabled(false);
  OnPottedEventHandler.Raise(*other.node().Get<CarromMen>(), *this);
}

Routine Pockets::BlinkNet() {
  constexpr float kBlinkSeconds = 2.2f;
  co_await Seconds(kEffectDelaySeconds);
  view_.netanim->node().Show();
  view_.netanim->SetTrigger("NetBlink1");
  co_await Seconds(kBlinkSeconds);
  view_.netanim->Stop();
  view_.netanim->node().Hide();
}

Routine Pockets::ShowParticles() {
  constexpr float kParticleSeconds = 2.7f;
  co_await Seconds(kEffectDelaySeconds);
  view_.ParticleObj->Show();
  co_await Seconds(kParticleSeconds);
  view_.ParticleObj->Hide();
}

}  // namespace carrom
