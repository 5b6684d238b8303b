/*
 * Makes textures from picture files through two caches, so another size of a recently read picture
 * needs no second read.
 */
#include "engine/render/picture_textures.h"

namespace engine {
namespace {

// Never below 1: a length of 3 at 0.1 would round to 0.
int Scaled(int length, float detail) {
  return std::max(1, static_cast<int>(std::lround(static_cast<float>(length) * detail)));
}

}  // namespace

const Texture& PictureTextures::Get(Picture picture, float detail) {
  // Capped before it enters the key, so 1.5 and 2 share one texture.
  detail = std::min(detail, 1.f);
  return textures_.Get({picture, detail}, [&] {
    const Bitmap& original = originals_.Get(picture, [&] { return Bitmap::LoadPng(picture->file); });
    Bitmap level = original.Shrunk(Scaled(original.width(), detail), Scaled(original.height(), detail));
    level.BleedEdges();
    return Texture(device_, level);
  });
}

void PictureTextures::EndFrame() {
  textures_.Age();
  originals_.Age();
}

}  // namespace engine
