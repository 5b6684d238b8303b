// The textures of the baked pictures. Private to the engine.
#pragma once

#include <utility>

#include "engine/graphics/picture.h"
#include "engine/render/aging_cache.h"
#include "engine/render/texture.h"

namespace engine {

/// Loads each picture when it is first drawn, shrunk to the size it is drawn at, and frees it when it has
/// long been out of use.
class PictureTextures {
 public:
  explicit PictureTextures(SDL_Renderer& device) : device_(device) {}

  /// `picture` with `detail` texels to a design pixel, or as many as it has. Valid until `EndFrame`.
  const Texture& Get(Picture picture, float detail);
  void EndFrame();
  /// Frees what is only of use while sizes change.
  void Rest() { originals_.Clear(); }
  void Clear() { textures_.Clear(); }

 private:
  static constexpr int kTextureFrames = 900;
  static constexpr int kOriginalFrames = 20;

  SDL_Renderer& device_;
  AgingCache<std::pair<Picture, float>, Texture> textures_{kTextureFrames};
  /// So that a picture that is growing is read only once.
  AgingCache<Picture, Bitmap> originals_{kOriginalFrames};
};

}  // namespace engine
