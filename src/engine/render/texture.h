// Pixels on the graphics device. Private to the engine.
#pragma once

#include "engine/core/math.h"
#include "engine/render/bitmap.h"
#include "engine/render/sdl.h"

namespace engine {

/// A bitmap that is ready to be drawn, smoothly filtered.
class Texture {
 public:
  Texture(SDL_Renderer& device, const Bitmap& bitmap);

  SDL_Texture* get() const { return texture_.get(); }
  /// In texels.
  Vec2 size() const { return size_; }
  bool IsOpaque() const { return opaque_; }

 private:
  sdl::Texture texture_;
  Vec2 size_;
  bool opaque_;
};

}  // namespace engine
