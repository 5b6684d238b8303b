#include "engine/window/window.h"

#include <optional>
#include <thread>

#include <malloc.h>

#include "engine/audio/audio.h"
#include "engine/render/renderer.h"
#include "engine/scene/stage.h"
#include "engine/window/frame_pacer.h"
#include "engine/window/input_events.h"

namespace engine {
namespace {

class Host final : public Object {
 public:
  Host(App& app, const std::string& title, Picture icon) : app_(app), display_(app.config().screen) {
    app_.stage().SceneLoaded.Subscribe(*this, [this](const std::string&) { scene_unstarted_ = true; });
    Update(0);
    // The first frame's pictures are read while the window opens.
    PictureLoader loader;
    for (const PictureLevel& level : LevelsFor(list_, Magnification::At(display_.FirstSize(), app)))
      loader.Request(level);
    display_.Open(title, Bitmap::LoadPng(icon->file));
    renderer_.emplace(display_.device(), app, std::move(loader));
    Show();
    // Only now, because a sound server can be slow to answer.
    app_.Shared<Audio>().output = OpenSoundDevice();
  }

  void Run() {
    pacer_ = FramePacer(FramePacer::Clock::now());
    while (!app_.IsQuitRequested()) {
      for (SDL_Event event; SDL_PollEvent(&event) != 0;) Handle(event);
      app_.SetPaused(display_.IsPutAway());
      if (app_.IsPaused()) {
        Doze();
      } else {
        RunFrame();
      }
    }
  }

 private:
  void Handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) app_.RequestQuit();
    if (event.type == SDL_RENDER_DEVICE_RESET) renderer_->Reset();
    // Exposed, resized, moved to another display: whichever it was, the picture may be gone.
    if (event.type == SDL_WINDOWEVENT || event.type == SDL_RENDER_DEVICE_RESET) shown_.clear();
    if (!app_.IsPaused()) ForwardInput(event, display_, app_.input());
  }

  void Doze() {
    // SDL's own wait spins every millisecond once a game controller is attached.
    constexpr std::chrono::milliseconds kDoze{100};
    std::this_thread::sleep_for(kDoze);
    pacer_ = FramePacer(FramePacer::Clock::now());
  }

  void RunFrame() {
    Update(pacer_.BeginFrame(FramePacer::Clock::now(), app_.time().frame_cap));
    Show();
    std::this_thread::sleep_until(pacer_.next_frame());
  }

  void Update(float seconds) {
    app_.Frame(seconds);
    // A scene that has not started yet has empty labels and nothing in its place.
    while (std::exchange(scene_unstarted_, false)) app_.Frame(0);
    FollowTextFocus(app_.input());
    BuildDrawList(app_.stage(), list_);
  }

  void Show() {
    if (list_ == shown_) return renderer_->Rest();
    renderer_->Draw(list_, display_.Viewport());
    SDL_RenderPresent(&display_.device());
    std::swap(list_, shown_);
  }

  App& app_;
  Display display_;
  std::optional<Renderer> renderer_;
  FramePacer pacer_{{}};
  DrawList list_;
  DrawList shown_;
  bool scene_unstarted_ = false;
};

}  // namespace

void RunInWindow(App& app, const std::string& title, Picture icon) {
  // By default the allocator would keep the memory of every large picture that has come and gone.
  constexpr int kLargeBlockBytes = 256 << 10;
  mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
  Host(app, title, icon).Run();
}

}  // namespace engine
