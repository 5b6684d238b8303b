/*
 * Builds the engine's parts, drives them through each frame in a fixed order and saves what
 * changed. `Frame` moves time on first, then passes through input, physics, updates and tasks, and
 * ends with `Settling` and a commit if one is due. Pausing and quitting go through `Settle`, which
 * commits at once. `Close` and the destructor share `Quit`, whose work is done a single time.
 */
#include "engine/app.h"

#include "engine/audio/audio.h"
#include "engine/graphics/picture.h"
#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/stage.h"
#include "engine/scene/task.h"
#include "engine/storage/asset_check.h"
#include "engine/storage/store.h"

namespace engine {
namespace {

App* current_app = nullptr;

std::unique_ptr<PictureCatalog> OpenAssets(const std::filesystem::path& folder) {
  CheckAssets(folder);
  return std::make_unique<PictureCatalog>(folder);
}

}  // namespace

// `presence_` is the first member, so it is made before the others and destroyed after them;
// `Current` works throughout, even while a constructor fails.
App::Presence::Presence(App& app) {
  if (current_app != nullptr) Panic("an App already exists; destroy it before making another");
  current_app = &app;
}

App::Presence::~Presence() { current_app = nullptr; }

App& App::Current() {
  if (current_app == nullptr) Panic("no App exists; make one first");
  return *current_app;
}

// The stage's `CanvasSize()` goes through `Current()` to `config_`, so both must be ready before
// it. The second random source gets the inverted seed, which keeps the two sequences apart yet
// repeatable.
App::App(AppConfig config)
    : config_(std::move(config)),
      random_(config_.seed),
      cosmetic_random_(~config_.seed),
      store_(std::make_unique<Store>(config_.data)),
      pictures_(OpenAssets(config_.assets)),
      scheduler_(std::make_unique<Scheduler>()),
      input_(std::make_unique<Input>()),
      physics_(std::make_unique<PhysicsWorld>()),
      stage_(std::make_unique<Stage>(CanvasSize())) {}

App::~App() {
  // `Frame` clears this flag in its last line, so an exception that leaves it early skips the save
  // here.
  if (!in_frame_) Quit();
  // The scene goes while all members still live: a looping `AudioSource`, for one, needs
  // `Shared<Audio>` to stop.
  stage_->ClearAll();
}

void App::Quit() {
  // The flag is set before any work, so the destructor does nothing more here after `Close`, even
  // if that threw.
  if (std::exchange(quit_, true)) return;
  stage_->Quit();
  Settle();
}

void App::Close() {
  Quit();
  // A failure that passes (a lock another program held for a moment, a read the disk answered late) then
  // costs nothing; one that lasts is told.
  constexpr int kFurtherTries = 2;
  for (int tries = 0; tries < kFurtherTries && store_->CommitFailure(); ++tries) store_->Commit();
  if (const std::optional<std::string> failure = store_->CommitFailure()) {
    throw FatalError(std::string(store_->HoldsEveryValue()
                                     ? "the game could not write all of its files as it closed; its next "
                                       "start writes them from what it kept"
                                     : "the game could not save as it closed, and what changed since its "
                                       "last save is lost") +
                     ": " + *failure);
  }
}

float App::canvas_scale() const {
  constexpr Vec2 kDesignSize{1080, 1920};
  // The tighter side decides: a 720 by 1600 screen gives min(0.667, 0.833), and so a canvas of
  // 1080 by 2400.
  return std::min(config_.screen.x / kDesignSize.x, config_.screen.y / kDesignSize.y);
}

void App::Frame(float seconds) {
  in_frame_ = true;
  AdvanceTime(seconds);
  FrameBeginning.Raise();
  stage_->StartNewcomers();
  input_->Deliver();
  RunPhysicsSteps();
  stage_->Update();
  scheduler_->Run(Phase::kFrame, time_);
  stage_->LateUpdate();
  scheduler_->Run(Phase::kEndOfFrame, time_);
  stage_->FinishFrame();
  // Listeners put their changes in the store here, so this has to come before the commit.
  Settling.Raise();
  store_->CommitIfDue(time_.real_now);
  in_frame_ = false;
}

void App::AdvanceTime(float seconds) {
  constexpr float kLongestFrameSeconds = 0.1f;
  // A frame of 2 seconds counts as 0.1, and a negative one as 0.
  time_.real_delta = std::clamp(seconds, 0.f, kLongestFrameSeconds);
  // Holding stops game time only; real time runs on.
  time_.delta = time_.held ? 0 : time_.real_delta * time_.scale;
  time_.real_now += time_.real_delta;
  time_.now += time_.delta;
  ++time_.frame;
}

void App::RunPhysicsSteps() {
  // Without the allowance, rounding would now and then give a frame one step less and the next one more.
  constexpr double kAllowance = kStepSeconds / 100;
  // What is left over carries to the next frame and may be slightly negative: 2.995 steps' worth
  // runs three steps and leaves -0.005 of one.
  for (unstepped_seconds_ += time_.delta; unstepped_seconds_ > kStepSeconds - kAllowance;
       unstepped_seconds_ -= kStepSeconds) {
    stage_->FixedStep();
    physics_->Step();
    scheduler_->Run(Phase::kStep, time_);
  }
}

void App::SetPaused(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  if (paused) input_->CancelTouches();
  Shared<Audio>().output->SetPaused(paused);
  stage_->Pause(paused);
  Settle();
}

void App::Settle() {
  Settling.Raise();
  store_->Commit();
}

}  // namespace engine
