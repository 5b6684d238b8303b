// The desktop window and its graphics device. Private to the engine.
#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/render/bitmap.h"
#include "engine/render/sdl.h"
#include "engine/window/display_loss.h"

namespace engine {

/// A resizable window that shows a screen of a fixed size, as large as fits.
class Display {
 public:
  /// Connects to the desktop; there is no window until `Open`.
  explicit Display(Vec2 screen);

  /// The size that the window opens with: most of the display's height, but no more than the screen's own.
  Vec2 FirstSize() const;
  /// Makes the window, hidden. Takes a while, because it loads the graphics driver.
  void Open(const std::string& title);
  /// Puts it on the desktop.
  void Reveal(const Bitmap& icon);

  SDL_Window& window() { return *window_; }
  SDL_Renderer& device() { return *device_; }
  /// Where the screen lies, in the device's pixels.
  Rect Viewport() const;
  /// In the units of mouse events, which on a dense display are larger than pixels.
  Vec2 Size() const;
  /// From those units to the screen's pixels.
  Vec2 ToScreen(Vec2 point) const;
  /// Minimised, or otherwise not on the desktop.
  bool IsPutAway() const;

  /// The game's first frame is shown: from now on, a display that goes ends the game rather than its start.
  void Started() { loss_.Started(); }
  /// Ends the game at once if the display has gone: a frame shown on a broken connection may never come back.
  void EndIfGone() const {
    if (loss_.HasGone()) loss_.End();
  }

 private:
  bool TryToOpen(const std::string& title, Uint32 window_flags, Uint32 device_flags);

  Vec2 screen_;
  sdl::Video video_;
  DisplayLoss loss_;  ///< watches from once the video runs until the window and its device are gone
  sdl::Window window_;
  sdl::Device device_;
};

}  // namespace engine
