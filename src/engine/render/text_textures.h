// The textures of the texts on the screen. Private to the engine.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "engine/graphics/draw_list.h"
#include "engine/render/aging_cache.h"
#include "engine/render/detail.h"
#include "engine/render/fonts.h"
#include "engine/render/lettering.h"
#include "engine/render/text_layout.h"
#include "engine/render/texture.h"

namespace engine {

/// Texels to a unit of `block`'s box for a screen at `magnification`.
float TextDetailFor(const TextBlock& block, Magnification magnification);

/// The texts of a first frame, set in pixels while there is no device yet to hold them, as the window opens.
/// Setting them takes most of the time of drawing that frame.
class TextPresets {
 public:
  explicit TextPresets(const std::filesystem::path& fonts);

  /// Sets every text in `list` as it will be drawn at `magnification`. Used by one thread at a time.
  void Set(const DrawList& list, Magnification magnification);

 private:
  friend class TextTextures;

  /// The text, the font, and every other thing that decides the pixels.
  using Key =
      std::tuple<std::string, std::string_view, Align, bool, std::size_t, std::size_t, std::array<float, 11>>;
  struct Text {
    TextLayout layout;
    std::map<float, Lettering> letterings;  ///< by em
  };

  static Key KeyOf(const TextBlock& block);
  /// The em in pixels that `layout` is drawn at with `detail`, or none when it would be too small to see.
  static std::optional<float> EmFor(const TextLayout& layout, float detail);

  std::unique_ptr<Fonts> fonts_;
  std::map<Key, Text> texts_;
};

/// Sets each text once for each level of detail, and frees it soon after it was last drawn.
class TextTextures {
 public:
  /// Takes over the fonts of `presets` and what they have set.
  TextTextures(SDL_Renderer& device, TextPresets presets);

  /// `block` with about `detail` texels to a unit of its box, or null when there is nothing to see. Valid
  /// until `EndFrame`.
  struct Stamp {
    Texture texture;
    Vec2 anchor;   ///< In texels: see `Lettering::anchor`.
    float detail;  ///< Texels to a unit of the text's box.
  };
  const Stamp* Get(const TextBlock& block, float detail);
  void EndFrame() {
    texts_.Age();
    presets_.clear();  // what the first frame did not draw, it was set for in vain
  }
  void Clear() { texts_.Clear(); }

 private:
  static constexpr int kLifetimeFrames = 90;

  struct Text {
    TextLayout layout;
    std::map<float, Stamp> stamps;
    std::map<float, Lettering> preset;  ///< set before there was a device, and not yet made textures
  };

  Text Make(const TextBlock& block, const TextPresets::Key& key);

  SDL_Renderer& device_;
  std::unique_ptr<Fonts> fonts_;
  std::map<TextPresets::Key, TextPresets::Text> presets_;
  AgingCache<TextPresets::Key, Text> texts_{kLifetimeFrames};
};

}  // namespace engine
