// From a draw list to pixels. Private to the engine.
#pragma once

#include "engine/app.h"
#include "engine/graphics/draw_list.h"
#include "engine/render/batch.h"
#include "engine/render/picture_loader.h"
#include "engine/render/text_textures.h"

namespace engine {

/// Draws the lists of one `App` on one device. A picture is loaded when it is first drawn, shrunk to the size
/// it is drawn at, and freed when it has long been out of use.
class Renderer {
 public:
  Renderer(SDL_Renderer& device, const App& app);
  /// `loader` may be at work already, and `texts` set for the first frame; both on the app's fonts.
  Renderer(SDL_Renderer& device, const App& app, PictureLoader loader, TextPresets texts);

  /// The folder of the fonts that `app` draws its texts in.
  static std::filesystem::path FontsOf(const App& app);

  /// Clears the device and draws `list` with the app's screen at `viewport`, in the device's pixels.
  void Draw(const DrawList& list, const Rect& viewport);
  /// Nothing is moving: a moment to free memory.
  void Rest() { loader_.Rest(); }
  /// Forgets all textures, as when the device has lost them.
  void Reset();

 private:
  static constexpr int kPictureLifetimeFrames = 900;

  void SetViewport(const Rect& viewport);
  /// Has all the pictures that `list` lacks loaded side by side.
  void RequestMissing(const DrawList& list);
  void Add(const Quad& quad);
  void Add(const TextBlock& block);
  const Texture& TextureOf(const PictureLevel& level);

  SDL_Renderer& device_;
  const App& app_;
  Magnification magnification_;
  Transform to_device_;
  PictureLoader loader_;
  AgingCache<PictureLevel, Texture> pictures_{kPictureLifetimeFrames};
  TextTextures texts_;
  Batch batch_;
};

}  // namespace engine
