// How text is set.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/color.h"

namespace engine {

enum class Align { kLeft, kCentre, kRight };

/// Text is centred vertically in its box, breaks at "\n", and shrinks until it fits, or down to its
/// `smallest` and then is cut short with an ellipsis.
struct TextStyle {
  std::string_view font;  ///< A constant: the name of a file in the assets' `fonts/`, without ".ttf".
  float size = 36;        ///< The em, in design pixels.
  Color color;
  float outline = 0;  ///< How far the outline stands out from the letters, in ems.
  Color outline_color = kBlack;
  Align align = Align::kCentre;
  bool wraps = false;  ///< Also break lines between words.
  /// The least em that it shrinks to, in design pixels; some text is no use any smaller.
  float smallest = 0;
  /// The bytes of the first line that have a line under them: from the one up to the other.
  std::size_t underline_from = 0;
  std::size_t underline_to = 0;

  bool operator==(const TextStyle&) const = default;

  // Ahead of its callers, for compilers that need a function defined before it is used in a constant.
 private:
  template <class T>
  constexpr TextStyle With(T TextStyle::*field, T value) const {
    TextStyle changed = *this;
    changed.*field = value;
    return changed;
  }

 public:
  constexpr TextStyle Sized(float value) const { return With(&TextStyle::size, value); }
  constexpr TextStyle Colored(Color value) const { return With(&TextStyle::color, value); }
  constexpr TextStyle Aligned(Align value) const { return With(&TextStyle::align, value); }
  constexpr TextStyle Wrapped() const { return With(&TextStyle::wraps, true); }
  constexpr TextStyle AtLeast(float value) const { return With(&TextStyle::smallest, value); }
};

/// What a label in `style` shows of `text`: the characters that its font has. It opens the font to ask.
std::string DrawableText(std::string_view text, const TextStyle& style);

}  // namespace engine
