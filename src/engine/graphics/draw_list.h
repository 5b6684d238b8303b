// One frame's picture as plain data, in screen pixels from the top left. Building it needs no window.
#pragma once

#include <array>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/graphics/picture.h"
#include "engine/graphics/text_style.h"

namespace engine {

class Stage;

enum class Blend { kNormal, kAdditive };

/// Part of a picture on a four-cornered patch: the triangles 0 1 2 and 0 2 3.
struct Quad {
  Picture picture = nullptr;  ///< Plain colour when null.
  std::array<Vec2, 4> corners;
  std::array<Vec2, 4> uv;  ///< Fractions of the picture, from its top left.
  Color color;
  Blend blend = Blend::kNormal;
  Rect clip;

  bool operator==(const Quad&) const = default;
};

/// A text, still to be set in its box.
struct TextBlock {
  std::string text;
  TextStyle style;
  Rect area;  ///< The box, in the space that `to_screen` maps.
  Transform to_screen;
  Color tint;
  Rect clip;

  bool operator==(const TextBlock&) const = default;
};

/// From back to front.
using DrawList = std::vector<std::variant<Quad, TextBlock>>;

/// Fills `list` with what is on the stage now, leaving out what cannot be seen.
void BuildDrawList(Stage& stage, DrawList& list);

}  // namespace engine
