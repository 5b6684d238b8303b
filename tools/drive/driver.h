// Playing the real game from code.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "drive/reach.h"
#include "drive/sight.h"
#include "engine/core/device_clock.h"
#include "engine/storage/temp_folder.h"
#include "shell/prelude.h"

namespace engine {
class Bitmap;
class Offscreen;
}  // namespace engine

namespace carrom {

/// The driver was asked for something that a player could not do now. The game goes on unharmed.
class DriveError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct DriverOptions {
  std::filesystem::path data;  ///< A throw-away folder when empty.
  std::uint64_t seed = 1;
  Vec2 screen{1080, 1920};
  /// Where the device's clock starts, in UTC.
  DeviceClock::TimePoint now =
      std::chrono::sys_days{std::chrono::year{2026} / 3 / 2} + std::chrono::hours{12};
  /// The device keeps the time zone that `TZ` names, with its summer time; otherwise it keeps UTC.
  bool local_zone = false;
  /// Called at every start, when the platform has been filled in and the game is yet to begin: the moment to
  /// swap in other services.
  std::function<void()> prepare;
};

/// Runs the whole game on a virtual clock and without a window, and does to it what a player and the device
/// can. Positions are screen pixels from the top left. What cannot be done throws a `DriveError`.
class Driver {
 public:
  static constexpr float kFrameSeconds = 1.f / 60;
  using Condition = std::function<bool()>;

  /// Starts the game.
  explicit Driver(DriverOptions options = {});
  /// Quits it.
  ~Driver();

  // The run.
  /// Quits as a player would, which saves.
  void Stop();
  /// The same, and a `FatalError` when that last save fails, as the game gives.
  void Quit();
  /// Stops, if need be, and starts again on the same data folder and clock, up to the first frame at home.
  void Restart();
  /// False after `Stop`, and once the game has quit by itself.
  bool IsRunning() const { return app_.has_value(); }
  /// Changes to these hold from the next `Restart`.
  DriverOptions& options() { return options_; }

  // Time. While the game is paused or stopped only the clock moves.
  void Frame();
  void Wait(double seconds);
  /// Runs frames until `done`; an error if that takes more than `limit` seconds.
  void WaitUntil(const Condition& done, double limit = kPatience, std::string_view what = "the condition");
  /// The same, but says whether it came true.
  bool WaitAtMost(double limit, const Condition& done);
  void WaitForScene(std::string_view scene, double limit = kPatience);
  void WaitForText(std::string_view text, double limit = kPatience);
  /// Waits until a tap would reach the control.
  void WaitForControl(std::string_view name, double limit = kPatience);

  // The device.
  /// Sets the clock forwards or back, and runs no frame.
  void MoveClock(double seconds) { clock_.Advance(seconds); }
  void SetNetwork(bool online);
  void Pause();
  void Resume();

  // The player's hands. Each of the first five takes one frame.
  void Down(Vec2 position);
  void Move(Vec2 position);
  void Up();
  void Back();
  void Type(std::string text);
  void TapAt(Vec2 position);
  /// Touches the control whose node has this name, where a finger can reach it.
  void Tap(std::string_view name);
  /// Puts a finger down, moves it evenly for `seconds`, holds it still for `hold` seconds and lifts it.
  void Drag(Vec2 from, Vec2 to, double seconds = 0.25, double hold = 0);
  /// Drags the scroll views around the node of this name until it is in view.
  void ScrollTo(std::string_view name);

  // The player's eyes.
  const std::string& SceneName();
  /// Every text that can be seen, from back to front.
  std::vector<std::string> Texts();
  /// Whether one of them contains `text`.
  bool Sees(std::string_view text);
  /// Every control that a tap would work now, from back to front.
  std::vector<ReachableControl> Controls();
  bool CanTap(std::string_view name);
  Bitmap TakePicture();
  void SavePicture(const std::filesystem::path& png);

 private:
  static constexpr double kPatience = 30;

  /// The app; an error when there is none.
  App& Running();
  /// Its input; an error while it is paused.
  Input& Hands();
  void DragTowardsView(const Node& node);

  DriverOptions options_;
  std::optional<TempFolder> temp_data_;
  VirtualClock clock_;
  bool online_ = true;
  std::optional<App> app_;
  std::optional<Vec2> finger_;
  std::optional<Sight> sight_;
  std::unique_ptr<Offscreen> offscreen_;
};

}  // namespace carrom
