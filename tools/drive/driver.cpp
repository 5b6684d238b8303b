/*
 * Owns the app and the virtual clock, and moves them on frame by frame. Every wait is a loop over
 * Frame, so game time passes as fast as frames can be computed. Restart replaces the app and what
 * was built for it, but keeps the options, the data folder and the clock. Once the app is gone,
 * calls that go through Running throw, while Frame still advances the clock.
 */
#include "drive/driver.h"

#include <fmt/format.h>

#include "engine/render/offscreen.h"
#include "engine/storage/folders.h"
#include "platform/desktop/desktop_platform.h"
#include "scenes/game.h"

namespace carrom {

Driver::Driver(DriverOptions options)
    : options_(std::move(options)),
      clock_(options_.local_zone ? VirtualClock::InLocalZone(options_.now) : VirtualClock(options_.now)) {
  // The temporary folder belongs to the driver and not to a run, so saved data outlasts a Restart.
  if (options_.data.empty()) options_.data = temp_data_.emplace().path();
  Restart();
}

Driver::~Driver() = default;

void Driver::Stop() {
  // The offscreen renderer was built on the app, so it goes first. Resetting what is already empty
  // does nothing, which lets Stop be called at any time.
  offscreen_.reset();
  sight_.reset();
  finger_.reset();
  app_.reset();
}

void Driver::Restart() {
  Stop();
  app_.emplace(AppConfig{.screen = options_.screen,
                         .assets = FindAssets("carrom"),
                         .data = options_.data,
                         .seed = options_.seed,
                         .clock = &clock_});
  sight_.emplace();
  // The lambda reads `online_` when it is called, so SetNetwork needs no restart.
  platform::InstallDesktopPlatform({.sealed = true, .is_reachable = [this] { return online_; }});
  if (options_.prepare) options_.prepare();
  StartGame();
  // The first frame loads the home scene and the second starts it. Neither takes any time.
  app_->Frame(0);
  app_->Frame(0);
}

App& Driver::Running() {
  if (!app_) throw DriveError("the game has quit");
  return *app_;
}

void Driver::Frame() {
  clock_.Advance(1.0 / 60);
  if (!app_ || app_->IsPaused()) return;
  app_->Frame(kFrameSeconds);
  // The app may be gone after this, so callers of Frame must not assume that it still runs.
  if (app_->IsQuitRequested()) Quit();
}

void Driver::Quit() {
  if (!app_) return;
  try {
    app_->Close();
  } catch (const FatalError&) {
    // The app is taken down even when closing fails, so a second Quit returns at once.
    Stop();
    throw;
  }
  Stop();
}

void Driver::Wait(double seconds) {
  // Rounds to whole frames: 0.25 s runs 15, and less than half a frame runs none.
  for (auto frames = std::llround(seconds / kFrameSeconds); frames > 0; --frames) Frame();
}

bool Driver::WaitAtMost(double limit, const Condition& done) {
  // The condition is tested before each frame and once after the last. A limit of 0 tests it once
  // and runs nothing.
  for (auto frames = std::llround(limit / kFrameSeconds); !done(); --frames) {
    if (frames <= 0) return false;
    Frame();
  }
  return true;
}

void Driver::WaitUntil(const Condition& done, double limit, std::string_view what) {
  if (WaitAtMost(limit, done)) return;
  throw DriveError(fmt::format("waited {} s in vain for {}; {} shows: {}", limit, what, SceneName(),
                               fmt::join(Texts(), " | ")));
}

void Driver::WaitForScene(std::string_view scene, double limit) {
  WaitUntil([&] { return SceneName() == scene; }, limit, fmt::format("the scene {}", scene));
  Frame();  // in which it starts
}

void Driver::WaitForText(std::string_view text, double limit) {
  WaitUntil([&] { return Sees(text); }, limit, fmt::format("the text \"{}\"", text));
}

void Driver::WaitForControl(std::string_view name, double limit) {
  WaitUntil([&] { return CanTap(name); }, limit, fmt::format("the control \"{}\"", name));
}

void Driver::SetNetwork(bool online) { online_ = online; }

void Driver::Pause() {
  Running().SetPaused(true);
  // The finger is forgotten without a lift, so a drag cut short by a pause has to begin again with
  // Down.
  finger_.reset();
}

void Driver::Resume() { Running().SetPaused(false); }

const std::string& Driver::SceneName() { return Running().stage().scene_name(); }

std::vector<std::string> Driver::Texts() {
  DrawList list;
  BuildDrawList(Running().stage(), list);
  return sight_->VisibleTexts(list);
}

bool Driver::Sees(std::string_view text) {
  DrawList list;
  BuildDrawList(Running().stage(), list);
  return !sight_->VisibleTexts(list, text).empty();
}

std::vector<ReachableControl> Driver::Controls() { return Reach(Running().stage()).Tappable(); }

bool Driver::CanTap(std::string_view name) { return !Reach(Running().stage()).Tappable(name).empty(); }

Bitmap Driver::TakePicture() {
  DrawList list;
  BuildDrawList(Running().stage(), list);
  if (!offscreen_) offscreen_ = std::make_unique<Offscreen>(*app_);
  return offscreen_->Draw(list);
}

void Driver::SavePicture(const std::filesystem::path& png) {
  const Bitmap picture = TakePicture();
  try {
    picture.SavePng(png);
  } catch (const FatalError& error) {
    // Becomes a DriveError so that a bad path is answered as a failed command and does not end the
    // program.
    throw DriveError(error.what());
  }
}

}  // namespace carrom
