/*
 * Carries out the shot and tracks the striker until it rests. ApplyForce ends the aiming, makes
 * the collider solid and leaves a flag, which the next OnFixedStep turns into the impulse. From
 * then on a routine waits for the speed to reach zero and raises the stopped event, while contacts
 * add drag.
 */
#include "match/controller/game_manager.h"
#include "match/striker/striker.h"

namespace carrom {

void Striker::ApplyForce(float forceFactor) {
  Log("shot with force " + std::to_string(forceFactor));
  if (mSlingShot != nullptr) mSlingShot->ResetShot();
  _DottedLine().ResetLine();
  glow().Hide();
  extras_.warning->Hide();
  collider().role = Collider::Role::kSolid;
  Match().StopTimer();

  mAudioSourceHit->SetVolume(Clamp01(forceFactor));
  _StrikerShoot.Play();
  Match().StartFrameCount();
  Match().AddSoundDataForRecording(0, 0, forceFactor);

  Match().pCurrentGameState = GameState::STRIKER_SHOT_TAKEN;
  forceFactorData = forceFactor;
  mApplyForceToStriker = true;
}

void Striker::OnFixedStep() {
  // DetectStrikerMovement waits for a speed of exactly zero, so a slow crawl is cut off here.
  if (body().Speed() < stop_speed) body().velocity = {};
  if (std::exchange(mApplyForceToStriker, false)) Launch(forceFactorData);
  CarromMen::OnFixedStep();
  CheckPlacement();
}

void Striker::Launch(float forceFactor) {
  body().velocity = {};
  // Normalized, so that only forceFactor sets the strength and not the length of the aim.
  body().AddImpulse(Normalized(pStrikerDirection) * m_Force * forceFactor);
  mStrikerMovementRoutine.Stop();
  mStrikerMovementRoutine = StartRoutine(DetectStrikerMovement());
}

Routine Striker::DetectStrikerMovement() {
  while (body().Speed() > 0) co_await NextFrame();
  OnStrikerMovementStopped.Raise();
}

// Each contact of a shot brakes it more than the last, so that no shot rattles on for long.
void Striker::OnContact(Collider& other) {
  constexpr float kDragOfAContact = 0.3f;
  constexpr float kDragPerEarlierContact = 0.1f;
  constexpr float kSpeedKeptOnAHit = 0.9f;
  // Starting from a counter of 0, three contacts add 0.3, 0.4 and 0.5, together 1.2.
  body().drag += kDragOfAContact + kDragPerEarlierContact * static_cast<float>(mContactCounter++);
  if (other.node().tag != tag::kCarromMen) return PlayCushionAudio();

  if (body().velocity == Vec2{}) return;
  body().velocity *= kSpeedKeptOnAHit;
  mAudioSourceHit->SetVolume(Clamp01(forceFactorData));
  m_HitByPucksAudio.Play(SpeedBand());
}

int Striker::SpeedBand() const {
  constexpr float kLoudSpeed = 20;
  return SoundClipIndex(body().Speed() / kLoudSpeed);
}

void Striker::OnFoul() {
  constexpr float kFeedbackDelaySeconds = 0.5f;
  mAudioSourceHit->SetVolume(1);
  m_Potted.Play(SpeedBand());
  // Stopped before the velocity is cleared; otherwise the routine would see a speed of zero and
  // raise the stopped event.
  mStrikerMovementRoutine.Stop();
  view_.spriteMrenderer->color = kGrey;
  body().velocity = {};
  collider().role = Collider::Role::kTrigger;
  After(kFeedbackDelaySeconds, &Striker::FoulFeedback);
}

void Striker::FoulFeedback() { _Foul.Play(); }

}  // namespace carrom
