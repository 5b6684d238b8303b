/*
 * Leads the player through a queue of scripted steps, whose front is the current one. Touches and
 * the striker's movement end a hint or a step, and a delayed message tells the panel which step is
 * current. Removing a step and showing its hint are separate actions, so callers remove first and
 * then play. Derived classes decide the outcome through the virtual handlers and close the shot
 * with FinishShooting.
 */
#include "minigame/step_machine.h"

#include "engine/input/input.h"
#include "match/board/board_geometry.h"
#include "match/controller/game_manager.h"
#include "match/striker/striker.h"
#include "match/utils.h"

namespace carrom {
namespace {

using enum TutorialType;

constexpr float kHintExitSeconds = 0.4f;

/// What the player is to put a finger on in a step, and how long its hint outlasts that touch.
struct Grip {
  ControlType scheme;
  TutorialType step;
  std::string_view tag;
  float hint_seconds;
};

// The two schemes swap the grips: with StrikerPull the slider handle places the striker and the
// striker itself is pulled, while with LeverPull the striker is dragged and the slider handle is
// pulled.
constexpr Grip kGrips[] = {
    {ControlType::StrikerPull, DragTutorial, tag::kSliderHandle, kHintExitSeconds},
    {ControlType::StrikerPull, PullTutorial, tag::kStriker, 0.1f},
    {ControlType::LeverPull, DragTutorial, tag::kStriker, 0},
    {ControlType::LeverPull, PullTutorial, tag::kSliderHandle, kHintExitSeconds},
};

bool UsesLever() { return Match()._ControlType == ControlType::LeverPull; }

void SetShown(const Handle<Node>& node, bool shown) {
  if (node) node->SetActive(shown);
}

}  // namespace

// The queue is filled from `script_`, because the parameter has been moved from by then. This
// needs `script_` to be declared before `mTutQueue`, as members are initialised in the order of
// their declaration.
StepMachine::StepMachine(Script script)
    : script_(std::move(script)),
      mTutQueue(script_._tutorialSequence.begin(), script_._tutorialSequence.end()) {}

void StepMachine::OnCreate() {
  Input& input = App::Current().input();
  Listen(input.TouchesBegan, &StepMachine::OnTouchBegan);
  Listen(input.TouchesEnded, &StepMachine::OnTouchEnded);
  Listen(BoardGeometry::StrikerInitEvent, &StepMachine::OnStrikerInit);
  Listen(Pockets::OnPottedEventHandler, &StepMachine::OnPotted);
  Listen(CarromMen::OnResetCarromMenEvent, &StepMachine::ResetPucksPosition);
  Listen(GameManager::FoulEvent, &StepMachine::OnFoul);
}

void StepMachine::OnStart() {
  constexpr float kFirstStepAfter = 0.3f;
  Match()._IsAnyMenuEnable = true;
  const auto controls =
      std::ranges::find(script_._ControlData, Match()._ControlType, &ControlData::_ControlType);
  // Without an entry for the scheme the control handles stay empty; SetShown and the tests on the
  // animator allow for that.
  if (controls != script_._ControlData.end()) mControlData = *controls;
  After(kFirstStepAfter, &StepMachine::SetInitialUI);
}

void StepMachine::OnStrikerInit(Striker& striker) {
  // The striker becomes known through this event, and its movement is listened to from here, so
  // the handlers below can use `mStriker`.
  mStriker = striker;
  Listen(striker.OnStrikerMovementStarted, &StepMachine::StrikerMovementStarted);
  Listen(striker.OnStrikerMovementStopped, &StepMachine::StrikerMovementStopped);
}

// The steps.

void StepMachine::SetInitialUI() {
  PlayNextTut();
  HideFinger();
  SetShown(mControlData._ControlUI, false);
}

void StepMachine::OnTutorialStart() {
  // A second tap finds the queue already past the start and does nothing.
  if (!IsAt(TutorialStart)) return;
  PlayClick();
  script_.panel->Close();
  Match()._IsAnyMenuEnable = false;
  Match().SelectGameMode(GameMode::TUTORIAL);
  for (const Handle<Node>& shown : {mControlData._Striker, mControlData._ControlUI, script_._CarromPuck})
    SetShown(shown, true);
  // The start step has to go first, or ShowHint would play the hint of the step just finished.
  CheckNextTut();
  ShowHint();
  OnPlayBegun();
}

void StepMachine::CheckNextTut() {
  if (!mTutQueue.empty()) mTutQueue.pop_front();
}

void StepMachine::PlayNextTut() {
  constexpr float kAnnounceAfter = 0.15f;
  // This does not advance the queue. The announcement is scheduled before the tests below, so a
  // step without a hint is announced too, and it names the step that is current when the delay
  // ends.
  After(kAnnounceAfter, &StepMachine::UpdateTutUI);

  const TutorialSequenceData* step = PlayTutorial();
  if (step == nullptr || step->_TutString == TutorialSequenceData::kNoHint ||
      !mControlData._ControlGameObject)
    return;
  // One call serves both ends of a hint: ShowHint clears `isTutCompleted` and gets the step's own
  // trigger, ExitHint sets it and gets "Exit".
  mControlData._ControlGameObject->SetTrigger(isTutCompleted ? "Exit" : step->_TutString);
}

void StepMachine::UpdateTutUI() {
  // The flag is true for the start and the completion, where the panel offers a button, and false
  // for the steps in between.
  if (const TutorialSequenceData* step = PlayTutorial())
    TutMessage.Raise(step->_TutorialType, IsAt(TutorialStart) || IsAt(TutorialComplete));
}

void StepMachine::FinishShooting() {
  constexpr float kClearAfter = 2;
  // Removing the shot's step first lets the announcement made by DismissHint carry the step after
  // it.
  CheckNextTut();
  DismissHint(kHintExitSeconds);
  After(kClearAfter, &StepMachine::DisblePucks);
}

void StepMachine::DisblePucks() { SetShown(mControlData._ControlUI, false); }

void StepMachine::Leave(std::string next_scene) {
  PlayClick();
  script_.panel->Close();
  Scene().Load(std::move(next_scene));
}

// The player's touches.

void StepMachine::OnTouchBegan(const Touches& touches) {
  const auto grip = std::ranges::find_if(kGrips, [this](const Grip& candidate) {
    return candidate.scheme == Match()._ControlType && IsAt(candidate.step);
  });
  // A touch on something else leaves the hint in place.
  if (grip == std::end(kGrips) || !IsTouching(touches, grip->tag)) return;
  DismissHint(grip->hint_seconds);
  if (!UsesLever()) script_.CircleAnim->SetActive(grip->step == DragTutorial);
}

bool StepMachine::IsTouching(const Touches& touches, std::string_view tag) {
  // Despite its name the flag means that the finger is on what the step asks for, which can also
  // be the slider handle.
  if (const Node* hit = Utils::GetHitObject(touches, Match()._InputCamera))
    mTouchingStriker = hit->tag == tag;
  return mTouchingStriker;
}

void StepMachine::OnTouchEnded() {
  constexpr float kLeverPauseSeconds = 0.3f;
  // The release counts if the touch began on the right grip. Once the drag step is removed,
  // further releases are ignored.
  if (!mTouchingStriker || !IsAt(DragTutorial)) return;
  HideFinger();
  CheckNextTut();
  if (UsesLever()) ExitHint();
  After(UsesLever() ? kLeverPauseSeconds : 0, &StepMachine::DragingControl);
}

void StepMachine::StrikerMovementStarted() {
  constexpr float kLeverAppearsAfter = 0.2f;
  // With StrikerPull, movement without a finger on the striker brings up the current step's hint.
  // With LeverPull, movement in the pull step ends the hint.
  if (mStriker->pIsTouchingStriker()) {
    if (!UsesLever() && IsAt(PullTutorial)) DismissHint(kHintExitSeconds);
  } else if (!UsesLever()) {
    ShowHint();
  } else if (IsAt(PullTutorial)) {
    ExitHint();
    After(kLeverAppearsAfter, &StepMachine::PullControl);
  }
}

// The hints.

void StepMachine::ShowHint() {
  // After a quick slide the last hint's end is still pending, and would take this one with it.
  Cancel(&StepMachine::DisableAnimator);
  // Must be cleared before PlayNextTut, which would otherwise send "Exit" to the new hint.
  isTutCompleted = false;
  SetShown(mControlData._FingurGameObject, true);
  PlayNextTut();
}

void StepMachine::ExitHint() {
  isTutCompleted = true;
  PlayNextTut();
}

void StepMachine::DismissHint(float seconds) {
  HideFinger();
  ExitHint();
  // The finger vanishes at once, but the animator runs on for `seconds` so that its exit can be
  // seen.
  After(seconds, &StepMachine::DisableAnimator);
}

void StepMachine::PullControl() {
  // The animator is stopped before the control it may still be pointing at is shown.
  DisableAnimator();
  SetShown(mControlData._ControlUI, true);
}

void StepMachine::DisableAnimator() {
  HideFinger();
  if (mControlData._ControlGameObject) mControlData._ControlGameObject->Stop();
}

void StepMachine::HideFinger() const { SetShown(mControlData._FingurGameObject, false); }

}  // namespace carrom
