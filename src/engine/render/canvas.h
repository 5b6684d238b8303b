// The picture of the screen that lasts from one frame to the next. Private to the engine.
#pragma once

#include "engine/render/sdl.h"

namespace engine {

/// A texture the size of the device's output, into which every frame is drawn, whole or in parts, and which
/// is copied to the device whole, so that a frame need draw only what has changed since the last.
class Canvas {
 public:
  explicit Canvas(SDL_Renderer& device) : device_(device) {}

  /// Fits the picture to the device's output. It is made anew, holding nothing, when the output has changed
  /// its size or the picture was forgotten; then this returns true.
  bool Fit();
  /// Directs drawing to the picture.
  void Begin();
  /// Directs drawing to the device again, and copies the picture to it, as much as fits its output now.
  void Show();
  /// Lets go of the texture, as when the device has lost it.
  void Forget() { texture_.reset(); }

 private:
  SDL_Renderer& device_;
  sdl::Texture texture_;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace engine
