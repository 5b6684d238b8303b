// From a draw list to pixels. Private to the engine.
#pragma once

#include "engine/app.h"
#include "engine/graphics/draw_list.h"
#include "engine/render/batch.h"
#include "engine/render/picture_textures.h"
#include "engine/render/text_textures.h"

namespace engine {

/// Draws the lists of one `App` on one device.
class Renderer {
 public:
  Renderer(SDL_Renderer& device, const App& app);

  /// Clears the device and draws `list` with the app's screen at `viewport`, in the device's pixels.
  void Draw(const DrawList& list, const Rect& viewport);
  /// Nothing is moving: a moment to free memory.
  void Rest() { pictures_.Rest(); }
  /// Forgets all textures, as when the device has lost them.
  void Reset();

 private:
  void SetViewport(const Rect& viewport);
  void Add(const Quad& quad);
  void Add(const TextBlock& block);
  /// The texels to a design pixel that `quad`, in the device's pixels, needs of its picture.
  float DetailOf(const Quad& quad) const;

  SDL_Renderer& device_;
  const App& app_;
  Transform to_device_;
  float density_ = 0;  ///< The device's pixels to a design pixel.
  PictureTextures pictures_;
  TextTextures texts_;
  Batch batch_;
};

}  // namespace engine
