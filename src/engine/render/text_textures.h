// The textures of the texts on the screen. Private to the engine.
#pragma once

#include <array>
#include <map>
#include <string>
#include <tuple>

#include "engine/graphics/draw_list.h"
#include "engine/render/aging_cache.h"
#include "engine/render/fonts.h"
#include "engine/render/text_layout.h"
#include "engine/render/texture.h"

namespace engine {

/// Sets each text once for each level of detail, and frees it soon after it was last drawn.
class TextTextures {
 public:
  struct Stamp {
    Texture texture;
    Vec2 anchor;   ///< In texels: see `Lettering::anchor`.
    float detail;  ///< Texels to a unit of the text's box.
  };

  TextTextures(SDL_Renderer& device, const std::filesystem::path& fonts) : device_(device), fonts_(fonts) {}

  /// `block` with about `detail` texels to a unit of its box, or null when there is nothing to see. Valid
  /// until `EndFrame`.
  const Stamp* Get(const TextBlock& block, float detail);
  void EndFrame() { texts_.Age(); }
  void Clear() { texts_.Clear(); }

 private:
  static constexpr int kLifetimeFrames = 90;

  /// The text, the font, and every other thing that decides the pixels.
  using Key =
      std::tuple<std::string, std::string_view, Align, bool, std::size_t, std::size_t, std::array<float, 10>>;
  struct Text {
    TextLayout layout;
    std::map<float, Stamp> stamps;
  };

  static Key KeyOf(const TextBlock& block);

  SDL_Renderer& device_;
  Fonts fonts_;
  AgingCache<Key, Text> texts_{kLifetimeFrames};
};

}  // namespace engine
