// Where the picture of one draw list differs from that of the next. Private to the engine.
#pragma once

#include <cstddef>
#include <limits>
#include <vector>

#include "engine/graphics/draw_list.h"

namespace engine {

/// Stands for an item that has no partner.
inline constexpr std::size_t kUnpaired = std::numeric_limits<std::size_t>::max();

/// For each item of `next`, the index of an equal item of `shown`, or `kUnpaired`. The pairs keep the order
/// of both lists, so where every item that can touch a pixel has a partner, both lists give that pixel alike.
std::vector<std::size_t> PairItems(const DrawList& shown, const DrawList& next);

/// At most `most` rectangles that together cover `changes`, with little to spare: overlapping or nearby ones
/// are joined, and then those that join with the least added area.
std::vector<Rect> JoinRegions(std::vector<Rect> changes, std::size_t most);

/// The area of `rect`, in square pixels.
inline float AreaOf(const Rect& rect) { return rect.IsEmpty() ? 0 : rect.Size().x * rect.Size().y; }

/// The smallest rectangle around both.
inline Rect Union(const Rect& a, const Rect& b) {
  return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
          {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

}  // namespace engine
