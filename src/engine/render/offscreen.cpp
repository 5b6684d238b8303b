/*
 * Draws lists without a visible window and hands back the result as bitmaps. It tries an
 * accelerated device on SDL's offscreen driver if asked for the best, and otherwise, or if that
 * fails, draws in software to a surface. Each drawing call runs the renderer, lets it rest and
 * then reads the pixels back. It can also mimic a window whose contents are lost after each frame.
 */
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
    // The override priority makes this win over a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Failure here leaves `device` null, which the constructor takes as the sign to open the
    // software one.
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

  // The order matters: members are destroyed from the last up, so the renderer goes before its
  // device, the device before its window or surface, and video last of these.
  int width = 0;
  int height = 0;
  std::optional<sdl::Video> video;
  sdl::Window window;
  sdl::Surface surface;
  sdl::Device device;
  std::optional<Renderer> renderer;
  bool loses_output = false;
  std::optional<Bitmap> shown;  ///< the last frame, where the device loses it
};

Offscreen::Offscreen(const App& app, Device device, const DrawList* first)
    : parts_(std::make_unique<Parts>()) {
  parts_->width = static_cast<int>(app.config().screen.x);
  parts_->height = static_cast<int>(app.config().screen.y);
  TextPresets texts(Renderer::FontsOf(app));
  // Has to happen before `texts` is moved into the renderer below.
  if (first != nullptr) texts.Set(*first, Magnification::At(app.config().screen, app));
  if (device == Device::kBest) parts_->OpenAccelerated();
  if (!parts_->device) parts_->OpenSoftware();
  parts_->renderer.emplace(*parts_->device, app, PictureLoader(), std::move(texts));
}

Offscreen::~Offscreen() = default;

Bitmap Offscreen::Draw(const DrawList& list) {
  parts_->renderer->DrawEverything(list, parts_->Screen());
  parts_->renderer->Rest();
  return Read(true);
}

Bitmap Offscreen::DrawChanges(const DrawList& list) {
  const bool drew = parts_->renderer->Draw(list, parts_->Screen());
  parts_->renderer->Rest();
  return Read(drew);
}

void Offscreen::DrawLikeAWindow() { parts_->loses_output = true; }

void Offscreen::DrawLikeAKeptWindow() { parts_->renderer->DrawOnKeptDevice(); }

Bitmap Offscreen::Read(bool drew) {
  // Loud, so that what a frame leaves as it was stands out.
  constexpr SDL_Color kLost{255, 0, 255, 255};
  // The device then holds only the loud colour, so the saved frame stands for what a viewer would
  // still see.
  if (!drew && parts_->shown) return *parts_->shown;
  Bitmap picture(parts_->width, parts_->height);
  SDL_Renderer* device = parts_->device.get();
  if (SDL_RenderReadPixels(device, nullptr, SDL_PIXELFORMAT_RGBA32, picture.data(), picture.pitch()) != 0) {
    sdl::Fail("read the drawn picture");
  }
  if (parts_->loses_output) {
    // Saved before the device is wiped. If the renderer next redraws only a part, the rest reads
    // back as `kLost`.
    parts_->shown = picture;
    SDL_RenderSetClipRect(device, nullptr);
    SDL_SetRenderDrawColor(device, kLost.r, kLost.g, kLost.b, kLost.a);
    SDL_RenderClear(device);
  }
  return picture;
}

}  // namespace engine
