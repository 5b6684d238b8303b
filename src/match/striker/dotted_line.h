// A line of dots: the aim ahead of the striker, and the pull behind it.
#pragma once

#include <limits>
#include <vector>

#include "engine/graphics/graphic.h"
#include "shell/prelude.h"

namespace carrom {

/// Its points and lengths are the world's, so its node must be one that is not moved or scaled.
class DottedLine final : public Graphic {
 public:
  struct Style {
    Picture Dot = nullptr;
    float Size = 0;   ///< The width of the first dot.
    float Delta = 1;  ///< From one dot to the next; more than 0.
    float start_offset = 0.6f;
    float _MinSizeFactor = 0;  ///< The share of its size that the last dot has lost; negative to grow.
  };

  explicit DottedLine(const Style& style) : _StartPositionOfsset(style.start_offset), style_(style) {}

  /// From the start of the line to the point that lies one step before its first dot.
  float _StartPositionOfsset;

  float Delta() const { return style_.Delta; }
  const std::vector<Vec2>& positions() const { return positions_; }

  /// Replaces the dots. Those that are more than `clear` from `start` turn faint: something is in the way.
  void DrawDottedLine(Vec2 start, Vec2 end, Vec2 direction,
                      float clear = std::numeric_limits<float>::infinity());
  void ResetLine() { positions_.clear(); }
  /// Also puts the authored offset back.
  void ResetStartPositionOffset();

  void Draw(const Placement& placement, DrawList& list) const override;

 private:
  Style style_;
  std::vector<Vec2> positions_;
  Vec2 start_;
  float clear_ = 0;
};

}  // namespace carrom
