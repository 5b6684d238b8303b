#include "engine/window/window.h"

#include <algorithm>
#include <future>
#include <optional>
#include <thread>

#include <malloc.h>

#include "engine/audio/audio.h"
#include "engine/core/system_limits.h"
#include "engine/render/renderer.h"
#include "engine/scene/stage.h"
#include "engine/window/frame_pacer.h"
#include "engine/window/input_events.h"
#include "engine/window/kept_back_buffer.h"
#include "engine/window/quit_deadline.h"

namespace engine {
namespace {

/// Whether the window may have a new size after `event`, which a kept back buffer learns only by swapping.
bool MayHaveResized(const SDL_Event& event) {
  constexpr Uint8 kResizing[] = {SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_RESIZED,
                                 SDL_WINDOWEVENT_SIZE_CHANGED, SDL_WINDOWEVENT_DISPLAY_CHANGED};
  return event.type == SDL_WINDOWEVENT &&
         std::ranges::find(kResizing, event.window.event) != std::end(kResizing);
}

class Host final : public Object {
 public:
  explicit Host(const WindowedGame& game) : display_(game.config.screen) {
    // Loading the graphics driver takes longer than all the rest, so the rest is done meanwhile.
    auto started = StartGameAside(game);
    display_.Open(game.title);
    Started game_started = started.get();
    display_.Reveal(game_started.icon);
    renderer_.emplace(display_.device(), *app_, std::move(game_started.loader),
                      std::move(game_started.texts));
    kept_ = KeptBackBuffer::Of(display_.window(), display_.device());
    if (kept_) {
      renderer_->DrawOnKeptDevice();
      Log("frames are shown by copying what changed to the window");
    }
    Show();
    // Only now, because it brings in many libraries.
    app_->Shared<Audio>().output = OpenSoundDeviceAside();
  }

  void Run() {
    display_.Started();
    pacer_ = FramePacer(FramePacer::Clock::now());
    while (!app_->IsQuitRequested()) {
      for (SDL_Event event; SDL_PollEvent(&event) != 0;) Handle(event);
      app_->SetPaused(display_.IsPutAway());
      if (app_->IsPaused()) {
        Doze();
      } else {
        RunFrame();
      }
    }
    app_->Close();
  }

 private:
  /// What is made while the window opens.
  struct Started {
    PictureLoader loader;  ///< at work on the first frame's pictures
    TextPresets texts;     ///< the first frame's texts
    Bitmap icon;
  };

  std::future<Started> StartGameAside(const WindowedGame& game) {
    try {
      return std::async(std::launch::async, &Host::StartGame, this, std::cref(game), display_.FirstSize());
    } catch (const std::system_error& error) {
      RefuseThread("start the game", error);
    }
  }

  /// Runs the first frame, and sets its pictures and texts in hand for a window of `size`.
  Started StartGame(const WindowedGame& game, Vec2 size) {
    app_.emplace(game.config);
    app_->stage().SceneLoaded.Subscribe(*this, [this](const std::string&) { scene_is_new_ = true; });
    game.start();
    Update(0);
    const auto magnification = Magnification::At(size, *app_);
    PictureLoader loader;
    for (const PictureLevel& level : LevelsFor(list_, magnification)) loader.Request(level);
    TextPresets texts(Renderer::FontsOf(*app_));
    texts.Set(list_, magnification);
    return {std::move(loader), std::move(texts), Bitmap::LoadPng(LoadPicture(game.icon)->file)};
  }

  void Handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) app_->RequestQuit();
    if (event.type == SDL_RENDER_DEVICE_RESET) renderer_->Reset();
    // Exposed, resized, moved to another display, its targets reset: whichever it was, the picture may be
    // gone.
    const bool reset = event.type == SDL_RENDER_DEVICE_RESET || event.type == SDL_RENDER_TARGETS_RESET;
    if (event.type == SDL_WINDOWEVENT || reset) renderer_->Forget();
    if (kept_ && (reset || MayHaveResized(event))) kept_->Forget();
    if (!app_->IsPaused()) ForwardInput(event, display_, app_->input());
  }

  void Doze() {
    // SDL's own wait spins every millisecond once a game controller is attached.
    constexpr std::chrono::milliseconds kDoze{100};
    std::this_thread::sleep_for(kDoze);
    pacer_ = FramePacer(FramePacer::Clock::now());
  }

  void RunFrame() {
    Update(pacer_.BeginFrame(FramePacer::Clock::now(), app_->time().frame_cap));
    FollowTextFocus(app_->input());
    Show();
    std::this_thread::sleep_until(pacer_.next_frame());
  }

  void Update(float seconds) {
    app_->Frame(seconds);
    // A scene that has had no update yet has empty labels and nothing in its place.
    while (std::exchange(scene_is_new_, false)) app_->Frame(0);
    BuildDrawList(app_->stage(), list_);
  }

  void Show() {
    if (!renderer_->Draw(list_, display_.Viewport())) return renderer_->Rest();
    display_.EndIfGone();
    if (!kept_) return SDL_RenderPresent(&display_.device());
    if (!kept_->Show(renderer_->drawn())) renderer_->Forget();
  }

  Display display_;
  QuitDeadline quit_deadline_;  ///< from once SDL handles the signals until the game has gone
  std::optional<App> app_;
  std::optional<Renderer> renderer_;
  std::optional<KeptBackBuffer> kept_;
  FramePacer pacer_{{}};
  DrawList list_;
  bool scene_is_new_ = false;
};

}  // namespace

void RunInWindow(const WindowedGame& game) {
  // By default the allocator would keep the memory of every large picture that has come and gone.
  constexpr int kLargeBlockBytes = 256 << 10;
  mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
  // SDL learns what the processor can do when first asked, and two threads asking at once can leave it sure
  // that there is no SSE2; it then has no way to convert sounds, and every sound fails. So it is asked here,
  // before there is a second thread.
  SDL_SIMDGetAlignment();
  SecureOpenFiles();
  // Software OpenGL hangs when refused a thread, so the game makes sure first that it will have enough: the
  // driver's two for each processor and the game's own (the start, the pictures, the sound).
  constexpr int kOwnThreads = 16;
  SecureThreads(2 * static_cast<int>(std::thread::hardware_concurrency()) + kOwnThreads, "start the game");
  Host(game).Run();
}

}  // namespace engine
