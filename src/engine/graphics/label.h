// Text on the canvas.
#pragma once

#include <string>

#include "engine/graphics/graphic.h"

namespace engine {

/// UTF-8 text in its node's box, shrunk to fit where it has to be.
class Label final : public Graphic {
 public:
  Label(std::string text, const TextStyle& style) : text(std::move(text)), style(style) {}

  std::string text;
  TextStyle style;

  void Draw(const Placement& placement, DrawList& list) const override {
    if (text.empty() || placement.VisibleBounds().IsEmpty()) return;
    list.emplace_back(
        TextBlock{text, style, placement.area, placement.to_screen, Tint(placement), placement.clip});
  }
};

}  // namespace engine
