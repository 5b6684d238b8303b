#include "engine/render/text_textures.h"

#include "engine/render/lettering.h"

namespace engine {

TextTextures::Key TextTextures::KeyOf(const TextBlock& block) {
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
          {style.size, style.outline, box.x, box.y, fill.r, fill.g, fill.b, edge.r, edge.g, edge.b}};
}

const TextTextures::Stamp* TextTextures::Get(const TextBlock& block, float detail) {
  constexpr float kSmallestEm = 2;
  constexpr float kLargestEm = 400;
  Text& text = texts_.Get(
      KeyOf(block), [&] { return Text{LayOutText(fonts_, block.text, block.style, block.area.Size())}; });
  const float em = std::min(text.layout.size * detail, kLargestEm);
  if (em < kSmallestEm) return nullptr;

  auto found = text.stamps.find(em);
  if (found == text.stamps.end()) {
    const Lettering lettering = DrawLettering(fonts_, text.layout.lines, block.style, em);
    Stamp stamp{Texture(device_, lettering.bitmap), lettering.anchor, em / text.layout.size};
    found = text.stamps.emplace(em, std::move(stamp)).first;
  }
  return &found->second;
}

}  // namespace engine
