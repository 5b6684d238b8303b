#include "engine/window/kept_back_buffer.h"

#include <algorithm>
#include <array>
#include <sstream>
#include <string>
#include <string_view>

#include <SDL_syswm.h>
#include <dlfcn.h>

#include "engine/window/x_server.h"

namespace engine {

#ifdef SDL_VIDEO_DRIVER_X11

namespace {

using CopySubBuffer = void (*)(::Display* display, ::Window drawable, int x, int y, int width, int height);

constexpr unsigned kRendererName = 0x1F01;  // GL_RENDERER

/// OpenGL's names for the rasterisers that draw on the processor.
constexpr std::array<std::string_view, 3> kProcessorRasterisers{"llvmpipe", "softpipe", "swrast"};

/// The library that SDL draws through on X, unless it was told to load another.
constexpr char kGlxLibrary[] = "libGL.so.1";

template <typename Function>
Function Find(const char* name) {
  return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

/// Whether GLX draws on `window` now: SDL may draw through EGL instead, where GLX's functions are not to be
/// called.
bool IsGlxDrawingOn(::Window window) {
  void* glx = dlopen(kGlxLibrary, RTLD_LAZY | RTLD_NOLOAD);
  if (glx == nullptr) return false;
  const auto context = reinterpret_cast<void* (*)()>(dlsym(glx, "glXGetCurrentContext"));
  const auto drawable = reinterpret_cast<::Window (*)()>(dlsym(glx, "glXGetCurrentDrawable"));
  const bool drawing =
      context != nullptr && drawable != nullptr && context() != nullptr && drawable() == window;
  dlclose(glx);
  return drawing;
}

bool IsDrawnOnTheProcessor() {
  const auto get_string = Find<const unsigned char* (*)(unsigned)>("glGetString");
  const auto* name = get_string != nullptr ? get_string(kRendererName) : nullptr;
  if (name == nullptr) return false;
  const std::string_view renderer(reinterpret_cast<const char*>(name));
  return std::ranges::any_of(kProcessorRasterisers, [&](std::string_view rasteriser) {
    return renderer.find(rasteriser) != renderer.npos;
  });
}

bool HasExtension(::Display* display, std::string_view wanted) {
  const auto query = Find<const char* (*)(::Display*, int)>("glXQueryExtensionsString");
  const char* extensions = query != nullptr ? query(display, DefaultScreen(display)) : nullptr;
  if (extensions == nullptr) return false;
  std::istringstream names{std::string(extensions)};
  for (std::string name; names >> name;) {
    if (name == wanted) return true;
  }
  return false;
}

}  // namespace

std::optional<KeptBackBuffer> KeptBackBuffer::Of(SDL_Window& window, SDL_Renderer& device) {
  SDL_RendererInfo renderer{};
  SDL_SysWMinfo system{};
  SDL_VERSION(&system.version);
  const bool on_opengl_under_x =
      SDL_GetRendererInfo(&device, &renderer) == 0 && std::string_view(renderer.name) == "opengl" &&
      SDL_GetWindowWMInfo(&window, &system) == SDL_TRUE && system.subsystem == SDL_SYSWM_X11;
  if (!on_opengl_under_x || !IsGlxDrawingOn(system.info.x11.window) || !IsDrawnOnTheProcessor() ||
      !HasExtension(system.info.x11.display, "GLX_MESA_copy_sub_buffer")) {
    return std::nullopt;
  }
  const auto copy = Find<AnyFunction>("glXCopySubBufferMESA");
  if (copy == nullptr) return std::nullopt;
  return KeptBackBuffer(device, system.info.x11.display, system.info.x11.window, copy);
}

bool KeptBackBuffer::Show(std::span<const Rect> regions) {
  SDL_Point size{};
  SDL_GetRendererOutputSize(device_, &size.x, &size.y);
  if (size.x != size_.x || size.y != size_.y) Forget();
  size_ = size;
  if (swaps_ == 0) {
    if (CopyToWindow(regions)) return true;
    Forget();
  }
  --swaps_;
  SDL_RenderPresent(device_);
  return false;
}

bool KeptBackBuffer::CopyToWindow(std::span<const Rect> regions) {
  SDL_RenderFlush(device_);
  // A copy from outside the back buffer is refused with an error that would end the program.
  x::ErrorTrap trap(display_);
  // The back buffer takes the window's size from the server when it is first drawn on after a swap, as it
  // may have been just now, but SDL learns of a new size only from the server's events, later: a frame drawn
  // at the size that SDL gives may lie in a buffer of another size. Until SDL knows the window's size, what
  // it drew is not to be copied.
  const std::optional<SDL_Point> window = x::WindowSize(display_, drawable_);
  if (window && (window->x != size_.x || window->y != size_.y)) return false;
  const auto copy = reinterpret_cast<CopySubBuffer>(copy_);
  const Rect output{{}, {static_cast<float>(size_.x), static_cast<float>(size_.y)}};
  for (const Rect& region : regions) {
    const Rect shown = region.Intersection(output);
    if (shown.IsEmpty()) continue;
    const auto pixel = [](float value) { return static_cast<int>(value); };
    // Counted from the bottom row up.
    copy(static_cast<::Display*>(display_), drawable_, pixel(shown.min.x), size_.y - pixel(shown.max.y),
         pixel(shown.Size().x), pixel(shown.Size().y));
  }
  return !trap.Failed();
}

#else

std::optional<KeptBackBuffer> KeptBackBuffer::Of(SDL_Window& /*window*/, SDL_Renderer& /*device*/) {
  return std::nullopt;
}

bool KeptBackBuffer::Show(std::span<const Rect> /*regions*/) { return false; }

#endif

}  // namespace engine
