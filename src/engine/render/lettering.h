// From laid-out text to pixels. Private to the engine.
#pragma once

#include "engine/graphics/text_style.h"
#include "engine/render/bitmap.h"
#include "engine/render/fonts.h"
#include "engine/render/text_layout.h"

namespace engine {

/// A text as a picture.
struct Lettering {
  Bitmap bitmap;
  /// In pixels of the bitmap: the point that belongs at the left, middle or right of the box, as the text is
  /// aligned, half way between the top of the first line's capitals and the last baseline.
  Vec2 anchor;
};

/// Lays `text` out in `box`, alike for every screen.
TextLayout LayOutText(Fonts& fonts, std::string_view text, const TextStyle& style, Vec2 box);

/// Draws `lines` in the style's colours with `em` pixels to the em. The first baseline lies on a pixel's
/// edge.
Lettering DrawLettering(Fonts& fonts, const std::vector<std::string>& lines, const TextStyle& style,
                        float em);

}  // namespace engine
