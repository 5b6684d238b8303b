#include "engine/render/canvas.h"

#include <algorithm>

namespace engine {

bool Canvas::Fit() {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(&device_, &width, &height);
  const bool fresh = !texture_ || width != width_ || height != height_;
  if (fresh) {
    texture_.reset(SDL_CreateTexture(&device_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                     std::max(width, 1), std::max(height, 1)));
    if (!texture_) sdl::Fail("make the screen's picture");
    width_ = width;
    height_ = height;
    // Shown pixel for pixel, in place of what lies under it.
    SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeNearest);
    SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_NONE);
  }
  return fresh;
}

void Canvas::Begin() {
  if (SDL_SetRenderTarget(&device_, texture_.get()) != 0) sdl::Fail("draw into the screen's picture");
}

void Canvas::Show() {
  SDL_SetRenderTarget(&device_, nullptr);
  SDL_RenderSetClipRect(&device_, nullptr);
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(&device_, &width, &height);
  // Pixel for pixel, and only as far as the output reaches now; should its size have changed, the next `Fit`
  // makes the picture anew.
  const SDL_Rect shown{0, 0, std::min(width, width_), std::min(height, height_)};
  SDL_RenderCopy(&device_, texture_.get(), &shown, &shown);
}

}  // namespace engine
