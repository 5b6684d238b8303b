// Fitting a text into its box.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/graphics/text_style.h"

namespace engine {

/// From one baseline to the next, in ems.
inline constexpr float kLineSpacing = 1.25f;

/// A text broken into lines, at the size at which it fits.
struct TextLayout {
  std::vector<std::string> lines;
  float size = 0;  ///< The em, in the units of the box.
};

/// Where across its box a text is anchored: 0 at the left, 1 at the right.
constexpr float AlignmentOf(const TextStyle& style) {
  return style.align == Align::kLeft ? 0 : style.align == Align::kRight ? 1 : 0.5f;
}

/// The width of a line in ems.
using MeasureLine = std::function<float(const std::string&)>;

/// Breaks `text` into lines as `style` asks, and shrinks it until it fits into `box` with its outline, or
/// cuts it short where it would have to be smaller than the style allows.
TextLayout LayOutText(std::string_view text, const TextStyle& style, Vec2 box, const MeasureLine& measure);

}  // namespace engine
