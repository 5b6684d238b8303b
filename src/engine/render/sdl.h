// Ownership of SDL's objects. Private to the engine.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <SDL.h>

#include "engine/core/diagnostics.h"
#include "engine/core/system_limits.h"
#include "engine/render/bitmap.h"

namespace engine::sdl {

template <auto Free>
struct Deleter {
  void operator()(auto* object) const { Free(object); }
};

using Window = std::unique_ptr<SDL_Window, Deleter<SDL_DestroyWindow>>;
using Device = std::unique_ptr<SDL_Renderer, Deleter<SDL_DestroyRenderer>>;
using Surface = std::unique_ptr<SDL_Surface, Deleter<SDL_FreeSurface>>;
using Texture = std::unique_ptr<SDL_Texture, Deleter<SDL_DestroyTexture>>;

/// Throws a `FatalError` that says what could not be done, and SDL's reason.
[[noreturn]] inline void Fail(std::string_view what) {
  throw FatalError("cannot " + std::string(what) + ": " + SDL_GetError());
}

/// A surface on the pixels of `bitmap`, for SDL to read.
inline Surface ViewOf(const Bitmap& bitmap) {
  return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.data()), bitmap.width(),
                                                    bitmap.height(), 32, bitmap.pitch(),
                                                    SDL_PIXELFORMAT_RGBA32));
}

/// The same for a call that opened a file, with `errno` after it, when the system's limit on open files kept
/// it from doing so.
[[noreturn]] inline void FailToOpen(std::string_view what, int error) {
  throw FatalError("cannot " + std::string(what) + ": " + OpenFailure(error, SDL_GetError()));
}

/// Whether `device` is SDL's own renderer, which draws without a graphics card.
inline bool IsSoftware(SDL_Renderer& device) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(&device, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

/// Keeps SDL's video running, if it can be started.
class Video {
 public:
  Video() : running_(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {}
  Video(const Video&) = delete;
  Video& operator=(const Video&) = delete;
  ~Video() {
    if (running_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  bool IsRunning() const { return running_; }

 private:
  bool running_;
};

}  // namespace engine::sdl
