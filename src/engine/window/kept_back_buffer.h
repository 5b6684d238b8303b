// Showing a frame by copying to the window only what changed. Private to the engine.
#pragma once

#include <optional>
#include <span>

#include "engine/core/math.h"
#include "engine/render/sdl.h"

namespace engine {

/// A window's back buffer that is never swapped but copied to the window where a frame has changed it, so
/// that it keeps its picture from one frame to the next: a frame drawn in parts then costs only those parts,
/// on the way to the window too. It is for a rasteriser on the processor under X, where every pixel drawn or
/// copied is the processor's work; with a graphics card, swapping is free and keeps to the display's pace.
class KeptBackBuffer {
 public:
  /// The back buffer of `window`, drawn on by `device` through GLX, when the window is drawn on the processor
  /// and GLX copies parts of a back buffer to the window; else none.
  static std::optional<KeptBackBuffer> Of(SDL_Window& window, SDL_Renderer& device);

  /// Copies `regions` of what `device` has drawn to the window, in the device's pixels. The first two frames,
  /// the first two after the window's size may have changed, and a frame drawn at another size than the
  /// window has on the X server, or whose copy the server refused, are swapped instead, which brings the back
  /// buffer to the window's size and leaves it holding nothing: then this returns false, and the next frame
  /// must be drawn whole.
  bool Show(std::span<const Rect> regions);
  /// The window may have changed its size: shown, restored, resized, moved to another display, or its
  /// renderer reset.
  void Forget() { swaps_ = kSwapsToCatchUp; }

 private:
  /// A software rasteriser takes the window's new size into its back buffer only at the second swap after the
  /// change (found by resizing a window under Mesa's).
  static constexpr int kSwapsToCatchUp = 2;

  /// GLX's function, whose exact type needs X's headers.
  using AnyFunction = void (*)();

  /// Whether `regions` reached the window.
  bool CopyToWindow(std::span<const Rect> regions);

  KeptBackBuffer(SDL_Renderer& device, void* display, unsigned long drawable, AnyFunction copy)
      : device_(&device), display_(display), drawable_(drawable), copy_(copy) {}

  SDL_Renderer* device_;
  void* display_;
  unsigned long drawable_;
  AnyFunction copy_;
  int swaps_ = kSwapsToCatchUp;
  SDL_Point size_{};  ///< of the output at the last frame
};

}  // namespace engine
