#include "engine/render/text_layout.h"

#include "engine/core/utf8.h"

namespace engine {
namespace {

using Lines = std::vector<std::string>;

Lines Split(std::string_view text, char separator) {
  Lines parts;
  for (std::size_t start = 0; start <= text.size(); start += parts.back().size() + 1) {
    parts.emplace_back(text.substr(start, text.find(separator, start) - start));
  }
  return parts;
}

/// Fills each line with as many words as fit into `width` ems. A longer word has a line to itself.
Lines Wrap(const Lines& paragraphs, float width, const MeasureLine& measure) {
  Lines lines;
  for (const std::string& paragraph : paragraphs) {
    lines.emplace_back();
    for (const std::string& word : Split(paragraph, ' ')) {
      std::string longer = lines.back().empty() ? word : lines.back() + ' ' + word;
      if (lines.back().empty() || measure(longer) <= width) {
        lines.back() = std::move(longer);
      } else if (!word.empty()) {
        lines.push_back(word);
      }
    }
  }
  return lines;
}

/// In ems.
float HeightOf(const Lines& lines) { return 1 + kLineSpacing * (static_cast<float>(lines.size()) - 1); }

/// The largest em at which `lines` fit into `box`.
float LargestSize(const Lines& lines, const TextStyle& style, Vec2 box, const MeasureLine& measure) {
  float width = 0;
  for (const std::string& line : lines) width = std::max(width, measure(line));
  return std::min({style.size, box.x / (width + 2 * style.outline), box.y / HeightOf(lines)});
}

/// Ends each line that is wider than `width` ems with an ellipsis, in place of as many whole characters as
/// that takes.
Lines CutShort(Lines lines, float width, const MeasureLine& measure) {
  constexpr std::string_view kEllipsis = "\u2026";
  for (std::string& line : lines) {
    if (measure(line) <= width) continue;
    while (!line.empty() && (line.back() == ' ' || measure(line + std::string(kEllipsis)) > width))
      PopCharacter(line);
    line += kEllipsis;
  }
  return lines;
}

/// `best`, or `paragraphs` wrapped at another size where that lets the letters be larger.
TextLayout Wrapped(TextLayout best, const Lines& paragraphs, const TextStyle& style, Vec2 box,
                   const MeasureLine& measure) {
  // Smaller letters break at other places, so try sizes downwards until none can do better.
  constexpr float kShrinkStep = 0.95f;
  constexpr float kSmallest = 1;
  for (float size = style.size; size > std::max(best.size, kSmallest); size *= kShrinkStep) {
    Lines lines = Wrap(paragraphs, box.x / size - 2 * style.outline, measure);
    const float fitting = LargestSize(lines, style, box, measure);
    if (fitting > best.size) best = {std::move(lines), fitting};
  }
  return best;
}

/// `layout` at the style's smallest size, or its own where that is smaller, or as near it as the box's height
/// allows, with its lines cut short.
TextLayout AtSmallest(TextLayout layout, const TextStyle& style, Vec2 box, const MeasureLine& measure) {
  const float size = std::min({style.smallest, style.size, box.y / HeightOf(layout.lines)});
  Lines lines = CutShort(std::move(layout.lines), box.x / size - 2 * style.outline, measure);
  const float fitting = LargestSize(lines, style, box, measure);
  return {std::move(lines), fitting};
}

}  // namespace

TextLayout LayOutText(std::string_view text, const TextStyle& style, Vec2 box, const MeasureLine& measure) {
  // Written so that a box of NaN lays out nothing too.
  if (text.empty() || !(box.x > 0 && box.y > 0)) return {};  // NOLINT(readability-simplify-boolean-expr)
  const Lines paragraphs = Split(text, '\n');
  TextLayout best{paragraphs, LargestSize(paragraphs, style, box, measure)};
  if (style.wraps) best = Wrapped(std::move(best), paragraphs, style, box, measure);
  return best.size < style.smallest ? AtSmallest(std::move(best), style, box, measure) : best;
}

}  // namespace engine
