/*
 * Runs a piece through its life on and off the board. Contacts give it sound and spin; a pot takes
 * it out of the physics and sinks it, after which it either flies to a score or glides back to a
 * free spot. These flights share one glide handle, so a new one replaces the last, and a piece
 * that returns becomes solid again only on arrival.
 */
#include "match/board/carrom_men.h"

#include "match/board/board_geometry.h"
#include "match/controller/game_manager.h"
#include "match/decorations/drop_shadow.h"
#include "match/utils.h"
#include "progression/achievements/play_mode_achivment.h"

namespace carrom {
namespace {

constexpr float kTopSpeed = 30;
constexpr float kSinkRate = 5;
constexpr float kFlightRate = 10;
constexpr float kSunkScale = 0.7f;
constexpr float kSinkSeconds = 0.24f;

}  // namespace

void CarromMen::OnCreate() {
  mRigidbody = node().Get<Body>();
  mCollider = node().Get<Collider>();

  mAudioSourceHit = node().Add<AudioSource>();
  for (HitSounds* sounds : {&m_HitByPucksAudio, &m_HitByBorderAudio, &m_Potted})
    sounds->Init(mAudioSourceHit);
  AudioSource& handling = node().Add<AudioSource>();
  m_AddToPucksCounter.Init(handling);
  m_ResetPucksBack.Init(handling);

  // Only a piece built with a glow object listens, and its glow stays on until the piece is
  // potted.
  if (view_.m_GlowObject) Listen(Match().QueenPotFirstEvent, [this] { view_.m_GlowObject->node().Show(); });
}

float CarromMen::radius() const {
  return (pIsPucks() ? measure::kManRadius : measure::kStrikerRadius) * Match().HexaScale;
}

void CarromMen::OnFixedStep() {
  if (body().velocity == Vec2{}) return;
  float& angle = view_.spriteMrenderer->node().rotation;
  // The face turns as if the piece rolled: a path as long as its radius adds one radian, about
  // 57.3 degrees. The remainder keeps the angle from growing without end.
  angle = std::fmod(angle + body().Speed() * kStepSeconds / radius() / kRadiansPerDegree, 360.f);
}

void CarromMen::OnContact(Collider& other) {
  const std::string& met = other.node().tag;
  if (met == tag::kStriker) OnStrikerContact();
  if (met == tag::kCushion) return PlayCushionAudio();

  // The opening hit is heard from the striker alone.
  if (!Match().FirstTimeSoundPlay) {
    // A contact with anything but the striker leaves the flag unset, so pieces stay silent among
    // themselves until the striker has met one. The contact that sets the flag makes no sound here
    // either.
    Match().FirstTimeSoundPlay = met == tag::kStriker;
  } else if (body().velocity != Vec2{}) {
    PlayHitAudio(m_HitByPucksAudio);
  }
}

void CarromMen::OnStrikerContact() {
  // The exchange clears the flag as it reads it, so the cue is given for the first contact alone.
  if (std::exchange(Match().FirstTimeTossPlayer1, false)) Match().CueChatLater(ChatCue::kUserTakeFirstTurn);
  BoardGeometry::Instance->FirsttimeUsedSlowPuck();
}

int CarromMen::SoundClipIndex(float frequency) {
  return Shared<PucksCollisionFrequencyData>().GetFrequnencyIndex(frequency);
}

void CarromMen::PlayHitAudio(const HitSounds& hit) {
  // A speed of 15 gives 0.5, and anything above 30 counts as 1. The value is kept, because the pot
  // sound needs it later.
  mHitFrequency = Clamp01(body().Speed() / kTopSpeed);
  const int band = SoundClipIndex(mHitFrequency);
  mAudioSourceHit->SetVolume(Shared<PucksCollisionFrequencyData>().m_VolumeLevels[band]);
  hit.Play(band);
}

void CarromMen::PlayCushionAudio() {
  if (body().velocity != Vec2{}) PlayHitAudio(m_HitByBorderAudio);
}

void CarromMen::CheckPocketsRule(const Pockets& pocket) {
  DropInto(pocket);
  // The velocity is already zero by now, so the band comes from the last hit that was heard, not
  // from the speed at the pocket.
  m_Potted.Play(SoundClipIndex(mHitFrequency));
  if (view_.m_GlowObject) view_.m_GlowObject->node().Hide();
  if (Match().IsAgainstComputer() && Match().pIsYourTurn()) CountPot();
}

void CarromMen::CountPot() {
  constexpr int kPottingQuest = 2;
  keys::Pottotalof1000ball.Add();
  keys::QuestUsed(kPottingQuest).Add();
  PlayModeAchivment::Achiv6Method();
  PlayModeAchivment::Quest2Method();
}

void CarromMen::DropInto(const Pockets& pocket, std::function<void()> arrived) {
  pIsPotted = true;
  body().velocity = {};
  // Kinematic and without a collider, the piece is moved by the glide alone and can't push others
  // on its way down.
  body().kinematic = true;
  collider().SetEnabled(false);

  view_.shadow->SetVisible(false);
  view_.look->order = depth::kInPocket;
  Play(tween::Scale(view_.look, kSunkScale, kSinkSeconds, Ease::kInQuad)
           .With(tween::Tint(view_.spriteMrenderer, kGrey, kSinkSeconds, Ease::kInQuad)));
  Glide(Utils::LerpToPosition(node(), pocket.position(), kSinkRate, std::move(arrived)));
}

void CarromMen::ResetProperties() {
  pIsPotted = false;
  body().velocity = {};
  body().kinematic = false;
  // As a trigger it passes through other pieces while it glides, and the pockets ignore it, since
  // they capture only what is solid.
  collider().role = Collider::Role::kTrigger;
  collider().SetEnabled(true);

  glide_.Stop();
  // The sinking tweens must end before the look is restored, or they would go on shrinking and
  // greying the piece.
  StopAllTweens();
  view_.shadow->SetVisible(true);
  view_.look->order.reset();
  view_.look->opacity = 1;
  view_.look->SetScale(1);
  view_.spriteMrenderer->color = kWhite;
}

void CarromMen::ResetMenToPisition(bool ischeck) {
  ResetProperties();
  node().layer = layer::Of(_CarromMenType);
  // This has to follow the reset, which clears the drawing order.
  view_.look->order = depth::kOverDisplay;
  m_ResetPucksBack.Play();
  const Vec2 spot = BoardGeometry::Instance->GetNearestAvailablePuckPosition(ischeck);
  Glide(Utils::LerpToPositionResetScale(node(), spot, kFlightRate, [this] { OnResetDone(); }));
}

void CarromMen::OnResetDone() {
  collider().role = Collider::Role::kSolid;
  view_.look->order.reset();
}

void CarromMen::StackToPlayer(const Player& player) {
  m_AddToPucksCounter.Play();
  StopAllTweens();
  view_.spriteMrenderer->color = kWhite;
  view_.look->order = depth::kOverDisplay;

  const BoardGeometry& board = *BoardGeometry::Instance;
  // A man goes to the side that stacks his own colour, whoever potted him; the queen goes by the
  // colour of the player who is credited.
  const Turn side = board.SideThatStacks(IsQueen() ? player._Type : _CarromMenType);
  Glide(Utils::LerpToPositionPotToImage(node(), board.GetPucksHUDPosition(side, IsQueen()), kFlightRate, side,
                                        [this] { OnStacked(); }));
}

void CarromMen::OnStacked() {
  constexpr float kMergeSeconds = 0.15f;
  Play(tween::Fade(view_.look, 0, kMergeSeconds));
  if (!IsQueen()) return;
  BoardGeometry::Instance->ShowQueenMarkers();
  // While the queen still awaits her cover, her markers appear without the sound.
  if (!Match()._QueenSupportRequired) PlaySound("QueenCover");
}

void CarromMen::Glide(Routine glide) {
  // Two glides at once would pull the node towards two targets.
  glide_.Stop();
  glide_ = StartRoutine(std::move(glide));
}

}  // namespace carrom
