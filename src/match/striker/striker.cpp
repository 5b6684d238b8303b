/*
 * Prepares the striker for the next shot and brings it back between turns. OnStart applies the
 * equipment's bonuses and shows the side's power picture. A turn event resets the aim and the
 * glow, stops the routines still under way, sends two strikers for show flying if the side
 * changes, and glides the real one to its marker. On arrival that one is shown, the other two
 * vanish, and ShiftStrikerPosition moves it off a piece it may lie on.
 */
#include "match/striker/striker.h"

#include "match/board/board_geometry.h"
#include "match/controller/game_manager.h"
#include "match/decorations/drop_shadow.h"
#include "match/table/piece_pictures.h"
#include "match/tutorial_guide.h"
#include "match/utils.h"

namespace carrom {
namespace {

constexpr float kGlowScaleOut = 1.6f;
constexpr float kGlowScaleIn = 1.2f;

const BoardGeometry::Side& SideOf(Turn turn) { return BoardGeometry::Instance->sides[IndexOf(turn)]; }

Vec2 StraightAhead(Turn turn) { return {0, turn == Turn::PLAYER_1 ? 1.f : -1.f}; }

}  // namespace

void Striker::OnCreate() {
  Instance = this;
  CarromMen::OnCreate();
  _StrikerShoot.Init(mAudioSourceHit);
  _Foul.Init(mAudioSourceHit);
  body().drag = m_MinDrag;
  if (Match()._ControlType == ControlType::StrikerPull) mSlingShot = node().Get<SlingShot>();
  glow().SetActive(Match().pIsYourTurn());
  glow().SetScale(kGlowScaleOut);

  ListenToTouches();
  Listen(Match().ChangeTurnEvent, &Striker::OnTurnChangeByTime);
  Listen(GameManager::FoulEvent, &Striker::OnFoul);
  // If player 2 opens, the striker is put on that side's marker at once, without a glide.
  if (Match()._PlayerTurn == Turn::PLAYER_2)
    node().SetWorldPosition(SideOf(Turn::PLAYER_2).striker_marker->WorldPosition());
}

void Striker::OnStart() {
  ApplyEquipment();
  ShowPower();
}

void Striker::ApplyEquipment() {
  constexpr float kSecondsForAFullBar = 5;
  // Bonuses of 0.4 and 0.2 add 0.6 * 5 = 3 seconds.
  Match().SetTurnTime(GameManager::kBaseTurnSeconds +
                      (keys::PlayerShooterTimeValue.Get() + keys::PlayerPowerTimeValue.Get()) *
                          kSecondsForAFullBar);
  // Scaled first, then raised: 4 at a scale of 0.9 with bonuses of 0.5 and 0.3 gives 3.6 + 0.8 =
  // 4.4. The result replaces m_Force, so a second run would scale it again.
  m_Force =
      m_Force * Match().HexaScale + keys::PlayerShooterForceValue.Get() + keys::PlayerPowerForceValue.Get();
  keys::Player1SlingShotLineDistance.Set(m_SlingShotLineDistance + keys::PlayerShooterAimValue.Get() +
                                         keys::PlayerPowerAimValue.Get());
  keys::Player2SlingShotLineDistance.Set(m_SlingShotLineDistance + keys::AiShooterAimValue.Get() +
                                         keys::AiPowerAimValue.Get());
  equipped_ = true;
}

void Striker::ShowPower() {
  const bool players = Match()._PlayerTurn == Turn::PLAYER_1;
  view_.m_GlowObject->picture =
      on_board::Power(players ? keys::PlayerPowerSelected.Get() : Match().TableData().FinalPowerImage);
}

void Striker::PlayGlowScaleEffect(bool inEffect, bool hideGlow) {
  // Hiding takes precedence: inEffect matters when hideGlow is false.
  ScaleGlow(hideGlow ? 0 : inEffect ? kGlowScaleIn : kGlowScaleOut);
}

void Striker::ScaleGlow(float end_scale) {
  // Two routines at once would pull the scale towards different ends.
  mGlowScaleEffectRoutine.Stop();
  mGlowScaleEffectRoutine = StartRoutine(LerpScale(end_scale));
}

Routine Striker::LerpScale(float endScale) {
  constexpr float kTotalSeconds = 0.5f;
  for (float remaining = kTotalSeconds; remaining > 0;) {
    remaining -= DeltaTime();
    glow().SetScale(Lerp(glow().scale.x, endScale, Clamp01(remaining / kTotalSeconds)));
    co_await NextFrame();
  }
}

void Striker::OnTurnChangeByTime(Turn turn, bool isSameTurn) {
  ResetDefaultProperty();
  ShowPower();
  // An earlier return or shift that still ran would fight the new glide over the striker's
  // position.
  for (const TaskHandle& routine : {mStrikerResetRoutine, mStrikerMovementRoutine, mStrikerShiftRoutine})
    routine.Stop();
  // A side that plays again gets no flight; the striker itself is seen gliding back.
  if (!isSameTurn) StartFlight(turn);
  mStrikerResetRoutine = StartRoutine(ResetToMarker(turn));
  if (mSlingShot != nullptr) TutorialGuide::PrepareNextShot();
}

void Striker::ResetDefaultProperty() {
  ResetProperties();
  mContactCounter = 0;
  body().drag = m_MinDrag;
  Match().pCurrentGameState = GameState::STRIKER_POSITIONING_AIMING;
  pStrikerDirection = StraightAhead(Match()._PlayerTurn);
  // Stays hidden until ResetToMarker has brought the striker home.
  glow().Hide();
  _DottedLine().ResetLine();
  if (mSlingShot != nullptr) mSlingShot->ResetShot();
}

// The side that has played seems to take its striker back to its slider, while the other brings its own out.
void Striker::StartFlight(Turn turn) {
  constexpr float kFlightRate = 15;
  constexpr float kFadeSeconds = 0.15f;
  IsAnimRedGlow = true;
  view_.look->Hide();
  view_.shadow->SetVisible(false);

  const auto fly = [this](Node& flyer, const Node& from, Node& to) {
    flyer.Show();
    // An earlier flight may have faded this one to 0.
    flyer.opacity = 1;
    flyer.SetWorldPosition(from.WorldPosition());
    StartRoutine(LerpToPisition(flyer, to, kFlightRate));
  };
  const BoardGeometry::Side& leaving = SideOf(Other(turn));
  const BoardGeometry::Side& coming = SideOf(turn);
  // Starts from where the striker lies, so it has to come before ResetToMarker moves it.
  fly(leaving.extra_striker->node(), node(), *extras_.slider_handles[IndexOf(Other(turn))]);
  fly(coming.extra_striker->node(), *extras_.slider_handles[IndexOf(turn)], *coming.striker_marker);
  Play(tween::Fade(leaving.extra_striker->node(), 0, kFadeSeconds));
}

Routine Striker::ResetToMarker(Turn turn) {
  constexpr float kReturnRate = 10;
  co_await LerpToPisition(node(), SideOf(turn).striker_marker, kReturnRate);

  // Undoes what StartFlight hid. A turn change midway stops this routine, and the next one gets
  // here instead.
  IsAnimRedGlow = false;
  for (const BoardGeometry::Side& side : BoardGeometry::Instance->sides) side.extra_striker->node().Hide();
  view_.look->Show();
  view_.shadow->SetVisible(true);
  glow().Show();
  OnResetDone();
}

Routine Striker::LerpToPisition(Handle<Node> startT, Handle<Node> endT, float speed) {
  constexpr float kNearEnough = 0.1f;
  // A step covers a share of the gap that is left, so the glide alone would close in without
  // arriving; within 0.1 it snaps. The target is read anew in each frame, so it may move
  // meanwhile.
  while (Distance(startT->WorldPosition(), endT->WorldPosition()) > kNearEnough) {
    startT->SetWorldPosition(Lerp(startT->WorldPosition(), endT->WorldPosition(), Utils::GlideStep(speed)));
    co_await NextFrame();
  }
  startT->SetWorldPosition(endT->WorldPosition());
}

void Striker::OnResetDone() {
  RefreshLeverAim();
  if (Match().pIsYourTurn() || Match()._EnableBot) PlayGlowScaleEffect(false, false);
  // Comes after the arrival, because a piece may lie where the marker is.
  ShiftStrikerPosition();
}

}  // namespace carrom
