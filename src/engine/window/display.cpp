#include "engine/window/display.h"

#include "engine/window/letterbox.h"

namespace engine {
namespace {

constexpr std::pair<const char*, const char*> kHints[] = {
    {SDL_HINT_TOUCH_MOUSE_EVENTS, "0"},  // a finger must not come a second time as the mouse
    {SDL_HINT_MOUSE_AUTO_CAPTURE, "1"},  // a drag goes on outside the window
    {SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1"},
    {SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0"},
    {SDL_HINT_RENDER_BATCHING, "1"},
    {SDL_HINT_FRAMEBUFFER_ACCELERATION, "0"},  // the software renderer is for where OpenGL has failed
};

Vec2 ToVec2(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }

/// Finding no desktop, SDL would go on to a driver that shows nothing.
bool IsInvisibleByAccident() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return (driver == "offscreen" || driver == "dummy") && SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr;
}

/// SDL_RENDER_DRIVER=software is the way round a broken OpenGL, so then it is not even loaded.
bool IsSoftwareAskedFor() {
  const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  return asked != nullptr && std::string_view(asked) == "software";
}

}  // namespace

Display::Display(Vec2 screen) : screen_(screen) {
  if (!video_.IsRunning()) sdl::Fail("open a window");
  if (IsInvisibleByAccident()) throw FatalError("cannot open a window: there is no display");
  for (const auto& [name, value] : kHints) SDL_SetHint(name, value);
  SDL_EnableScreenSaver();
}

Vec2 Display::FirstSize() const {
  constexpr float kShareOfDisplay = 0.92f;  // leaves room for the title bar
  constexpr float kHeightStep = 32;         // at which the width comes out whole
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return screen_ / 2;
  const Vec2 room = ToVec2(usable.w, usable.h) * kShareOfDisplay;
  const float height = std::min(std::floor(room.y / kHeightStep) * kHeightStep, screen_.y);
  return Letterbox(screen_, {room.x, height}).Size();
}

void Display::Open(const std::string& title) {
  const bool accelerated =
      !IsSoftwareAskedFor() &&
      TryToOpen(title, SDL_WINDOW_OPENGL, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!accelerated && !TryToOpen(title, 0, SDL_RENDERER_SOFTWARE)) sdl::Fail("open a window");
  loss_.Watch(*window_);
  constexpr float kLeastShare = 0.2f;
  const Vec2 least = screen_ * kLeastShare;
  SDL_SetWindowMinimumSize(window_.get(), static_cast<int>(least.x), static_cast<int>(least.y));
}

void Display::Reveal(const Bitmap& icon) {
  SDL_SetWindowIcon(window_.get(), sdl::ViewOf(icon).get());
  SDL_ShowWindow(window_.get());
}

bool Display::TryToOpen(const std::string& title, Uint32 window_flags, Uint32 device_flags) {
  const Vec2 size = FirstSize();
  window_.reset(
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       static_cast<int>(size.x), static_cast<int>(size.y),
                       window_flags | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (window_) device_.reset(SDL_CreateRenderer(window_.get(), -1, device_flags));
  return device_ != nullptr;
}

Rect Display::Viewport() const {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(device_.get(), &width, &height);
  return Letterbox(screen_, ToVec2(width, height));
}

Vec2 Display::Size() const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_.get(), &width, &height);
  return ToVec2(width, height);
}

Vec2 Display::ToScreen(Vec2 point) const {
  const Rect shown = Letterbox(screen_, Size());
  return (point - shown.min) * (screen_.y / shown.Size().y);
}

bool Display::IsPutAway() const {
  return (SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

}  // namespace engine
