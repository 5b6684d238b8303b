/*
 * Copies a bitmap into a static SDL texture of the same size, so the bitmap may be freed once the
 * constructor returns.
 */
#include "engine/render/texture.h"

namespace engine {

Texture::Texture(SDL_Renderer& device, const Bitmap& bitmap)
    : texture_(SDL_CreateTexture(&device, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, bitmap.width(),
                                 bitmap.height())),
      size_{static_cast<float>(bitmap.width()), static_cast<float>(bitmap.height())},
      opaque_(bitmap.IsOpaque()) {
  // A null texture ends the test before anything is uploaded.
  if (!texture_ || SDL_UpdateTexture(get(), nullptr, bitmap.data(), bitmap.pitch()) != 0) {
    sdl::Fail("make a texture");
  }
  SDL_SetTextureScaleMode(get(), SDL_ScaleModeLinear);
}

}  // namespace engine
