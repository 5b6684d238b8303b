#include "engine/window/window.h"

#include <thread>

#include "engine/render/renderer.h"
#include "engine/scene/stage.h"
#include "engine/window/frame_pacer.h"
#include "engine/window/input_events.h"

namespace engine {
namespace {

class Host final : public Object {
 public:
  Host(App& app, Display& display) : app_(app), display_(display), renderer_(display.device(), app) {
    app_.stage().SceneLoaded.Subscribe(*this, [this](const std::string&) { scene_unstarted_ = true; });
  }

  void Run() {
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
    if (event.type == SDL_RENDER_DEVICE_RESET) renderer_.Reset();
    // Exposed, resized, moved to another display: whichever it was, the picture may be gone.
    if (event.type == SDL_WINDOWEVENT || event.type == SDL_RENDER_DEVICE_RESET) shown_.clear();
    if (!app_.IsPaused()) ForwardInput(event, display_, app_.input());
  }

  void Doze() {
    // A signal that lands on another thread does not end the wait.
    constexpr int kLongestDozeMilliseconds = 1000;
    if (!app_.IsQuitRequested()) SDL_WaitEventTimeout(nullptr, kLongestDozeMilliseconds);
    pacer_ = FramePacer(FramePacer::Clock::now());
  }

  void RunFrame() {
    app_.Frame(pacer_.BeginFrame(FramePacer::Clock::now(), app_.time().frame_cap));
    // A scene that has not started yet has empty labels and nothing in its place.
    while (std::exchange(scene_unstarted_, false)) app_.Frame(0);
    FollowTextFocus(app_.input());
    Show();
    std::this_thread::sleep_until(pacer_.next_frame());
  }

  void Show() {
    BuildDrawList(app_.stage(), list_);
    if (list_ == shown_) return renderer_.Rest();
    renderer_.Draw(list_, display_.Viewport());
    SDL_RenderPresent(&display_.device());
    std::swap(list_, shown_);
  }

  App& app_;
  Display& display_;
  Renderer renderer_;
  FramePacer pacer_{FramePacer::Clock::now()};
  DrawList list_;
  DrawList shown_;
  bool scene_unstarted_ = false;
};

}  // namespace

void RunInWindow(App& app, const std::string& title, Picture icon) {
  Display display(title, app.config().screen);
  display.SetIcon(Bitmap::LoadPng(icon->file));
  Host(app, display).Run();
}

}  // namespace engine
