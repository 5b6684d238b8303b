/*
 * Opens typefaces through SDL_ttf and measures, filters and rasterises lines with them. `Fonts`
 * holds the library open and keeps a `Font` for each name, size and outline asked for, so its
 * fonts must not outlive it.
 */
#include "engine/render/fonts.h"

#include <cerrno>

#include "engine/app.h"
#include "engine/core/utf8.h"
#include "engine/graphics/text_style.h"

namespace engine {

Font::Font(const std::filesystem::path& file, int em, int outline) {
  errno = 0;
  font_.reset(TTF_OpenFont(file.c_str(), em));
  if (!font_) sdl::FailToOpen("read the font " + file.string(), errno);
  // Hinting fits letters to the pixels of this size, and they are shown at another.
  TTF_SetFontHinting(font_.get(), TTF_HINTING_NONE);
  TTF_SetFontOutline(font_.get(), outline);
}

int Font::Ascent() const { return TTF_FontAscent(font_.get()); }

int Font::CapHeight() const {
  int top = 0;
  TTF_GlyphMetrics32(font_.get(), 'H', nullptr, nullptr, nullptr, &top, nullptr);
  return top;
}

std::string Font::Drawable(std::string_view text) const {
  return KeepCharacters(
      text, [this](char32_t code) { return code == '\n' || TTF_GlyphIsProvided32(font_.get(), code) != 0; });
}

int Font::Width(const std::string& line) const {
  int width = 0;
  TTF_SizeUTF8(font_.get(), line.c_str(), &width, nullptr);
  return width;
}

sdl::Surface Font::Render(const std::string& line) const {
  // The palette runs evenly from the second colour to the first, so a pixel's index is its coverage.
  return sdl::Surface(TTF_RenderUTF8_Shaded(font_.get(), line.c_str(), {255, 255, 255, 255}, {0, 0, 0, 255}));
}

Fonts::Fonts(std::filesystem::path folder) : folder_(std::move(folder)) {
  if (TTF_Init() != 0) sdl::Fail("start the font library");
}

Fonts::~Fonts() {
  // Members are destroyed only after this body, which would close the fonts after the library has
  // shut down.
  open_.clear();
  TTF_Quit();
}

const Font& Fonts::Get(std::string_view name, int em, int outline) {
  const std::tuple key{std::string(name), em, outline};
  if (const auto found = open_.find(key); found != open_.end()) return found->second;
  // Built in place on a miss only; map nodes stay put, so references given out earlier remain
  // valid as more fonts open.
  return open_.try_emplace(key, folder_ / (std::string(name) + ".ttf"), em, outline).first->second;
}

std::string DrawableText(std::string_view text, const TextStyle& style) {
  // The library counts its starts and stops, so this short-lived `Fonts` does not shut it down for
  // another that is alive.
  Fonts fonts(App::Current().config().assets / "fonts");
  return fonts.Get(style.font).Drawable(text);
}

}  // namespace engine
