// Measuring and rasterising lines of text. Private to the engine.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include <SDL_ttf.h>

#include "engine/render/sdl.h"

namespace engine {

/// A typeface at one size. Lengths are in pixels.
class Font {
 public:
  /// With an `outline` it draws a round-joined band, that far to either side of the letters' edges.
  Font(const std::filesystem::path& file, int em, int outline);

  /// From the top of a rendered line to its baseline, for a font without an outline.
  int Ascent() const;
  int CapHeight() const;
  /// `text` without the characters that the typeface lacks, and would draw as boxes. Line breaks stay.
  std::string Drawable(std::string_view text) const;
  int Width(const std::string& line) const;
  /// A byte of coverage a pixel; null for a line with nothing to draw. An outline adds its width all round.
  sdl::Surface Render(const std::string& line) const;

 private:
  std::unique_ptr<TTF_Font, sdl::Deleter<TTF_CloseFont>> font_;
};

/// The fonts in a folder, opened at first use.
class Fonts {
 public:
  explicit Fonts(std::filesystem::path folder);
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;
  ~Fonts();

  /// The size at which text is measured, and the least at which it is drawn.
  static constexpr int kSmallestEm = 64;

  const Font& Get(std::string_view name, int em = kSmallestEm, int outline = 0);

 private:
  std::filesystem::path folder_;
  std::map<std::tuple<std::string, int, int>, Font> open_;
};

}  // namespace engine
