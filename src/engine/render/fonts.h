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

  const Font& Get(std::string_view name, int em, int outline = 0);

 private:
  std::filesystem::path folder_;
  std::map<std::tuple<std::string_view, int, int>, Font> open_;
};

}  // namespace engine
