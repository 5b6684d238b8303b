// One run of a game, with or without a window.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <typeindex>

#include "engine/core/event.h"
#include "engine/core/game_time.h"
#include "engine/core/math.h"
#include "engine/core/random.h"

namespace engine {

class DeviceClock;
class Input;
class PhysicsWorld;
class PictureCatalog;
class Scheduler;
class Stage;
class Store;

/// Everything that a run takes from outside, apart from frame times and input.
struct AppConfig {
  Vec2 screen{1080, 1920};       ///< In pixels; fixed for the run.
  std::filesystem::path assets;  ///< The baked assets.
  std::filesystem::path data;    ///< The player's own folder.
  std::uint64_t seed = 0;
  const DeviceClock* clock = nullptr;  ///< Must outlive the `App`.
};

/// Owns the engine's parts and runs them frame by frame. The same config, frame times and input give the
/// same game. There is one at a time; it leaves nothing behind.
class App {
 public:
  explicit App(AppConfig config);
  App(const App&) = delete;
  App& operator=(const App&) = delete;
  /// Quits, unless `Close` has: `OnQuit` for every component, the last save, then their destruction. After an
  /// error has cut a frame short there is only the destruction, so that half of a frame's changes are never
  /// saved.
  ~App();

  static App& Current();

  /// Runs one frame that took `seconds`. A long stall is not caught up.
  void Frame(float seconds);
  /// The application was put away or brought back. Its host runs no frames in between.
  void SetPaused(bool paused);
  bool IsPaused() const { return paused_; }
  /// Asks the host to end the run.
  void RequestQuit() { quit_requested_ = true; }
  bool IsQuitRequested() const { return quit_requested_; }
  /// Quits as the destructor does, tries a last save that failed again, and tells of one that still fails: a
  /// `FatalError` that says why, and whether what changed since the save before is lost. The `App` then waits
  /// only for its destruction.
  void Close();

  /// A frame begins, ahead of its input: the moment to deliver reports from outside.
  Event<> FrameBeginning;
  /// A frame, a pause or the run has ended: the moment to save what has changed.
  Event<> Settling;

  const AppConfig& config() const { return config_; }
  /// Screen pixels to a design pixel.
  float canvas_scale() const;
  GameTime& time() { return time_; }
  RandomSource& random() { return random_; }
  RandomSource& cosmetic_random() { return cosmetic_random_; }
  Stage& stage() { return *stage_; }
  Scheduler& scheduler() { return *scheduler_; }
  Store& store() { return *store_; }
  Input& input() { return *input_; }
  PhysicsWorld& physics() { return *physics_; }
  const PictureCatalog& pictures() const { return *pictures_; }

  /// The run's one `T`, default-constructed at first use: what would otherwise be a static variable.
  template <class T>
  T& Shared() {
    std::shared_ptr<void>& slot = shared_[typeid(T)];
    if (!slot) slot = std::make_shared<T>();
    return *static_cast<T*>(slot.get());
  }

 private:
  /// Makes an `App` the current one for as long as any of its members lives.
  struct Presence {
    explicit Presence(App& app);
    ~Presence();
  };

  void AdvanceTime(float seconds);
  void RunPhysicsSteps();
  /// Saves at once, for there may be no further frame.
  void Settle();
  /// `OnQuit` for every component and the last save, once.
  void Quit();

  Presence presence_{*this};
  AppConfig config_;
  GameTime time_;
  RandomSource random_;
  RandomSource cosmetic_random_;
  std::unique_ptr<Store> store_;
  std::unique_ptr<PictureCatalog> pictures_;
  std::map<std::type_index, std::shared_ptr<void>> shared_;
  std::unique_ptr<Scheduler> scheduler_;
  std::unique_ptr<Input> input_;
  std::unique_ptr<PhysicsWorld> physics_;
  std::unique_ptr<Stage> stage_;
  double unstepped_seconds_ = 0;
  bool in_frame_ = false;
  bool paused_ = false;
  bool quit_requested_ = false;
  bool quit_ = false;
};

// Short ways to the current run.

inline GameTime& Time() { return App::Current().time(); }
/// The length of this frame in game seconds. (A physics step is `kStepSeconds` long.)
inline float DeltaTime() { return Time().delta; }
/// Chance that decides something in the game.
inline RandomSource& Random() { return App::Current().random(); }
/// Chance for looks and sounds, kept apart so that they never change an outcome.
inline RandomSource& CosmeticRandom() { return App::Current().cosmetic_random(); }
inline const DeviceClock& Clock() { return *App::Current().config().clock; }
/// In pixels.
inline Vec2 ScreenSize() { return App::Current().config().screen; }
/// In design pixels: at least 1080 by 1920.
inline Vec2 CanvasSize() { return ScreenSize() / App::Current().canvas_scale(); }
inline Stage& Scene() { return App::Current().stage(); }
template <class T>
T& Shared() {
  return App::Current().Shared<T>();
}

}  // namespace engine
