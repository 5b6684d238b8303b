/*
 * Breaks texts into lines and draws them as letterings, which become textures, one for each em
 * that a text is needed at. TextPresets does its part without a device; TextTextures then takes
 * over its fonts and its map, so Set must come before that handover. Both share KeyOf and EmFor,
 * because a preset is found only under an equal key and exactly the same em.
 */
#include "engine/render/text_textures.h"

namespace engine {

float TextDetailFor(const TextBlock& block, Magnification magnification) {
  const float zoom = std::max(Length(block.to_screen.x_axis), Length(block.to_screen.y_axis));
  return DetailFor(zoom, magnification);
}

TextPresets::TextPresets(const std::filesystem::path& fonts) : fonts_(std::make_unique<Fonts>(fonts)) {}

void TextPresets::Set(const DrawList& list, Magnification magnification) {
  for (const auto& item : list) {
    const auto* block = std::get_if<TextBlock>(&item);
    if (block == nullptr) continue;
    auto [found, is_new] = texts_.try_emplace(KeyOf(*block));
    Text& text = found->second;
    if (is_new) text.layout = LayOutText(*fonts_, block->text, block->style, block->area.Size());
    const auto em = EmFor(text.layout, TextDetailFor(*block, magnification));
    if (em && !text.letterings.contains(*em)) {
      text.letterings.emplace(*em, DrawLettering(*fonts_, text.layout.lines, block->style, *em));
    }
  }
}

TextPresets::Key TextPresets::KeyOf(const TextBlock& block) {
  const TextStyle& style = block.style;
  const Color fill = style.color;
  const Color edge = style.outline_color;
  const Vec2 box = block.area.Size();
  return {block.text,
          style.font,
          style.align,
          style.wraps,
          style.underline_from,
          style.underline_to,
          {style.size, style.smallest, style.outline, box.x, box.y, fill.r, fill.g, fill.b, edge.r, edge.g,
           edge.b}};
}

std::optional<float> TextPresets::EmFor(const TextLayout& layout, float detail) {
  constexpr float kSmallestEm = 2;
  constexpr float kLargestEm = 400;
  // A layout size of 40 at detail 1.5 gives an em of 60; a size of 300 at detail 2 would give 600
  // and is held to 400.
  const float em = std::min(layout.size * detail, kLargestEm);
  if (em < kSmallestEm) return std::nullopt;
  return em;
}

TextTextures::TextTextures(SDL_Renderer& device, TextPresets presets)
    : device_(device), fonts_(std::move(presets.fonts_)), presets_(std::move(presets.texts_)) {}

const TextTextures::Stamp* TextTextures::Get(const TextBlock& block, float detail) {
  const TextPresets::Key key = TextPresets::KeyOf(block);
  Text& text = texts_.Get(key, [&] { return Make(block, key); });
  const auto em = TextPresets::EmFor(text.layout, detail);
  if (!em) return nullptr;

  auto found = text.stamps.find(*em);
  if (found == text.stamps.end()) {
    // Taken out rather than copied, so that its pixels are freed once the texture holds them.
    auto preset = text.preset.extract(*em);
    const Lettering lettering =
        preset ? std::move(preset.mapped()) : DrawLettering(*fonts_, text.layout.lines, block.style, *em);
    // The detail is worked out from the em, since the cap can make it less than was asked for: 400
    // / 300 is about 1.33, not 2. A size of 0 never gets here to be divided by, as EmFor gives
    // none for it.
    Stamp stamp{Texture(device_, lettering.bitmap), lettering.anchor, *em / text.layout.size};
    found = text.stamps.emplace(*em, std::move(stamp)).first;
  }
  return &found->second;
}

TextTextures::Text TextTextures::Make(const TextBlock& block, const TextPresets::Key& key) {
  // A preset serves one Make; a later one for the same key lays the text out anew.
  if (auto preset = presets_.extract(key)) {
    return {std::move(preset.mapped().layout), {}, std::move(preset.mapped().letterings)};
  }
  return {LayOutText(*fonts_, block.text, block.style, block.area.Size()), {}, {}};
}

}  // namespace engine
