/*
 * Sets text in lines and draws it as a bitmap. Layout measures at one fixed size, so line breaks
 * do not depend on the size drawn. Drawing inks coverage masks on an oversized sheet, outline
 * first and letters over it, then underlines, shrinks the sheet and bleeds its edges. Lengths are
 * in master pixels until the shrink.
 */
#include "engine/render/lettering.h"

namespace engine {
namespace {

// The font library knows only whole sizes and whole outlines, and keeps glyphs for each. So text is drawn at
// one of a few large master sizes and then shrunk to exactly the size that is wanted.
constexpr int kSmallestMaster = Fonts::kSmallestEm;
constexpr int kLargestMaster = 512;

// Doubles the size until it is at least 1.3 times `em`, or reaches the largest: an `em` of 49
// needs 63.7 and gets 64, while 100 needs 130 and gets 256.
int MasterFor(float em) {
  constexpr float kLeastShrink = 1.3f;
  int master = kSmallestMaster;
  while (master < kLargestMaster && static_cast<float>(master) < em * kLeastShrink) master *= 2;
  return master;
}

int Round(float value) { return static_cast<int>(std::lround(value)); }

Pixel Opaque(Color color) {
  const auto byte = [](float value) { return static_cast<std::uint8_t>(Round(Clamp01(value) * 255)); };
  return {byte(color.r), byte(color.g), byte(color.b), 255};
}

/// Rules off the style's part of `line`, which begins at `left` and was set in `font` of size `master`.
void Underline(Bitmap& sheet, const Font& font, int master, const std::string& line, const TextStyle& style,
               int left, int baseline) {
  // Both ends are measured from the start of the line, so they are byte offsets into it turned
  // into widths.
  const int from = left + font.Width(line.substr(0, style.underline_from));
  const int to = left + font.Width(line.substr(0, style.underline_to));
  // For a master of 128 the rule starts 21 pixels below the baseline and is 12 thick, within the
  // third of a master that the sheet keeps below the last baseline.
  const int top = baseline + master / 6;
  for (int y = top; y < top + master / 10; ++y)
    std::ranges::fill(sheet.Row(y).subspan(from, to - from), Opaque(style.color));
}

/// Lays `color` over `sheet` wherever `coverage`, with its top left at (`left`, `top`), has ink.
void Ink(Bitmap& sheet, const SDL_Surface* coverage, int left, int top, Color color) {
  if (coverage == nullptr) return;
  const Pixel ink = Opaque(color);
  // Only the right and bottom are cut off; `left` and `top` must not be negative.
  const int width = std::min(coverage->w, sheet.width() - left);
  for (int y = 0; y < std::min(coverage->h, sheet.height() - top); ++y) {
    const auto* amounts =
        static_cast<const std::uint8_t*>(coverage->pixels) + std::ptrdiff_t{y} * coverage->pitch;
    Pixel* pixels = sheet.Row(top + y).data() + left;
    for (int x = 0; x < width; ++x) {
      const int over = amounts[x];
      if (over == 0) continue;
      Pixel& pixel = pixels[x];
      // What still shows of the old pixel. It is at most 255 - `over`, so the summed opacity fits
      // a byte: 128 over an opaque pixel leaves 127, which makes 255.
      const int under = pixel.a * (255 - over) / 255;
      const auto mix = [&](int a, int b) {
        return static_cast<std::uint8_t>((a * over + b * under) / (over + under));
      };
      pixel = under == 0 ? Pixel{ink.r, ink.g, ink.b, amounts[x]}
                         : Pixel{mix(ink.r, pixel.r), mix(ink.g, pixel.g), mix(ink.b, pixel.b),
                                 static_cast<std::uint8_t>(over + under)};
    }
  }
}

}  // namespace

TextLayout LayOutText(Fonts& fonts, std::string_view text, const TextStyle& style, Vec2 box) {
  const Font& font = fonts.Get(style.font, kSmallestMaster);
  return LayOutText(font.Drawable(text), style, box, [&font](const std::string& line) {
    // Gives the width in ems.
    return static_cast<float>(font.Width(line)) / kSmallestMaster;
  });
}

Lettering DrawLettering(Fonts& fonts, const std::vector<std::string>& lines, const TextStyle& style,
                        float em) {
  const int master = MasterFor(em);
  const float shrink = em / static_cast<float>(master);
  const int outline = Round(style.outline * static_cast<float>(master));
  const Font& font = fonts.Get(style.font, master);
  const int spacing = Round(kLineSpacing * static_cast<float>(master));
  const int last_line = spacing * (static_cast<int>(lines.size()) - 1);
  int widest = 0;
  for (const std::string& line : lines) widest = std::max(widest, font.Width(line));

  // The master's lengths are rounded up to whole pixels of the result, with one to spare for filtering.
  const auto pixels = [shrink](int length) {
    return static_cast<int>(static_cast<float>(length) * shrink) + 2;
  };
  // Goes back to master pixels from a whole number of result pixels, which puts the baseline on a
  // pixel's edge. With a shrink of 0.5, a length of 101 takes 52 pixels and is padded to 104.
  const auto padded = [&](int length) { return Round(static_cast<float>(pixels(length)) / shrink); };
  const int left = padded(outline);
  const int baseline = padded(outline + font.Ascent());
  const int right = left + widest + outline;
  const int bottom = baseline + last_line + master / 3 + outline;

  Bitmap sheet(padded(right), padded(bottom));
  const float alignment = AlignmentOf(style);
  const auto ink_lines = [&](int spread, Color color) {
    int top = baseline - font.Ascent();
    for (const std::string& line : lines) {
      const int indent = Round(static_cast<float>(widest - font.Width(line)) * alignment);
      // An outlined mask is larger by `spread` on each side, so it starts that much further up and
      // left to stay centred on the letters.
      Ink(sheet, fonts.Get(style.font, master, spread).Render(line).get(), left + indent - spread,
          top - spread, color);
      top += spacing;
    }
  };
  if (outline > 0) ink_lines(outline, style.outline_color);
  ink_lines(0, style.color);
  if (style.underline_from < style.underline_to && !lines.empty()) {
    const int indent = Round(static_cast<float>(widest - font.Width(lines.front())) * alignment);
    Underline(sheet, font, master, lines.front(), style, left + indent, baseline);
  }

  Lettering lettering{sheet.Shrunk(pixels(right), pixels(bottom))};
  // Has to follow the shrinking, which leaves clear pixels black.
  lettering.bitmap.BleedEdges();
  // Across, the alignment runs over the text with its outline. Down, it is the mean of the
  // capitals' top, `baseline` - cap height, and the last baseline, `baseline` + `last_line`: 104,
  // 0 and a cap height of 90 give 59.
  lettering.anchor =
      Vec2{static_cast<float>(left - outline) + static_cast<float>(widest + 2 * outline) * alignment,
           static_cast<float>(baseline) + static_cast<float>(last_line - font.CapHeight()) / 2} *
      shrink;
  return lettering;
}

}  // namespace engine
