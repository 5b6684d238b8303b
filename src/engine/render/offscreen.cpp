#include "engine/render/offscreen.h"

#include <optional>

#include "engine/render/renderer.h"

#ifdef __SANITIZE_ADDRESS__
// Unloading the graphics driver would lose its pointers to memory that it never frees, which reads as a leak.
extern "C" int dlclose(void* /*library*/) noexcept { return 0; }
#endif

namespace engine {

struct Offscreen::Parts {
  void OpenAccelerated() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (!video.emplace().IsRunning()) return;
    window.reset(SDL_CreateWindow("", 0, 0, width, height, SDL_WINDOW_OPENGL));
    if (window) device.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED));
    if (!device) Log(std::string("drawing in software: ") + SDL_GetError());
  }

  void OpenSoftware() {
    surface.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888));
    if (surface) device.reset(SDL_CreateSoftwareRenderer(surface.get()));
    if (!device) sdl::Fail("make a renderer");
  }

  Rect Screen() const { return {{}, {static_cast<float>(width), static_cast<float>(height)}}; }

  int width = 0;
  int height = 0;
  std::optional<sdl::Video> video;
  sdl::Window window;
  sdl::Surface surface;
  sdl::Device device;
  std::optional<Renderer> renderer;
};

Offscreen::Offscreen(const App& app, Device device, const DrawList* first)
    : parts_(std::make_unique<Parts>()) {
  parts_->width = static_cast<int>(app.config().screen.x);
  parts_->height = static_cast<int>(app.config().screen.y);
  TextPresets texts(Renderer::FontsOf(app));
  if (first != nullptr) texts.Set(*first, Magnification::At(app.config().screen, app));
  if (device == Device::kBest) parts_->OpenAccelerated();
  if (!parts_->device) parts_->OpenSoftware();
  parts_->renderer.emplace(*parts_->device, app, PictureLoader(), std::move(texts));
}

Offscreen::~Offscreen() = default;

Bitmap Offscreen::Draw(const DrawList& list) {
  parts_->renderer->DrawEverything(list, parts_->Screen());
  parts_->renderer->Rest();
  return Read();
}

Bitmap Offscreen::DrawChanges(const DrawList& list) {
  parts_->renderer->Draw(list, parts_->Screen());
  parts_->renderer->Rest();
  return Read();
}

void Offscreen::DrawLikeAWindow() { parts_->renderer->DrawWholeStraight(); }

void Offscreen::DrawLikeAKeptWindow() { parts_->renderer->DrawOnKeptDevice(); }

Bitmap Offscreen::Read() const {
  Bitmap picture(parts_->width, parts_->height);
  if (SDL_RenderReadPixels(parts_->device.get(), nullptr, SDL_PIXELFORMAT_RGBA32, picture.data(),
                           picture.pitch()) != 0) {
    sdl::Fail("read the drawn picture");
  }
  return picture;
}

}  // namespace engine
