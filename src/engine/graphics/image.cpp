/*
 * Turns a picture's box into textured patches for the draw list. Draw rejects what can't be seen,
 * then picks one path: pictures with a border go through nine slices, a partly filled ring goes
 * through up to four quads, and the rest is one patch. The border is tested first, so a sliced
 * picture ignores both `fit` and `fill_shape`.
 */
#include "engine/graphics/image.h"

namespace engine {
namespace {

/// The four cuts that divide one axis into a border, a middle and a border.
using Cuts = std::array<float, 4>;

Cuts Cut(float min, float max, float first_border, float last_border) {
  return {min, min + first_border, max - last_border, max};
}

}  // namespace

void Image::Draw(const Placement& placement, DrawList& list) const {
  // Written as a negation so that a NaN fill is turned away too.
  if (picture == nullptr || !(fill > 0) || placement.area.IsEmpty()) return;
  const float filled = std::min(fill, 1.f);
  if (picture->IsSliced()) return DrawSliced(placement, filled, list);

  Rect area = placement.area;
  Rect uv = kWholePicture;
  if (fit != Fit::kStretch) {
    // A 100x50 picture in a 200x200 box has a zoom of {2, 4}. Inside takes the 2 and draws
    // 200x100; cover divides by the 4 and shows the middle half of the picture's width.
    const Vec2 zoom{area.Size().x / picture->size.x, area.Size().y / picture->size.y};
    if (fit == Fit::kInside) area = Rect::Around(area.Centre(), picture->size * std::min(zoom.x, zoom.y));
    if (fit == Fit::kCover) uv = Rect::Around(uv.Centre(), zoom / std::max(zoom.x, zoom.y));
  }
  if (fill_shape == FillShape::kRing && filled < 1) return DrawRing(placement, area, filled, list);
  DrawPatch(placement, picture, {area.min, area.At({filled, 1})}, {uv.min, uv.At({filled, 1})}, list);
}

void Image::DrawSliced(const Placement& placement, float filled, DrawList& list) const {
  const Vec2 first = picture->border_min;
  const Vec2 last = picture->border_max;
  Rect area = placement.area;
  // In a box too small for them the borders shrink alike on both axes, so that corners stay round.
  const float shrink =
      std::min({1.f, area.Size().x / (first.x + last.x), area.Size().y / (first.y + last.y)});
  // Comes after `shrink`, which must be measured on the full box. At a tenth of a box 200 wide,
  // borders of 20 and 20 hold the width at 40, leaving the middle column empty.
  area.max.x = std::max(area.At({filled, 1}).x, area.min.x + (first.x + last.x) * shrink);

  const Cuts x = Cut(area.min.x, area.max.x, first.x * shrink, last.x * shrink);
  const Cuts y = Cut(area.min.y, area.max.y, first.y * shrink, last.y * shrink);
  const Cuts u = Cut(0, 1, first.x / picture->size.x, last.x / picture->size.x);
  const Cuts v = Cut(0, 1, first.y / picture->size.y, last.y / picture->size.y);
  for (std::size_t row = 0; row < 3; ++row) {
    for (std::size_t column = 0; column < 3; ++column) {
      DrawPatch(placement, picture, {{x[column], y[row]}, {x[column + 1], y[row + 1]}},
                {{u[column], v[row]}, {u[column + 1], v[row + 1]}}, list);
    }
  }
}

void Image::DrawRing(const Placement& placement, const Rect& area, float filled, DrawList& list) const {
  constexpr Vec2 kMiddle{0.5f, 0.5f};
  // Scales the ray until its longer component is a half, which puts its end on the edge of the
  // unit square: 0 degrees gives {0.5, 0}, 45 gives {1, 0}.
  const auto on_edge = [kMiddle](float degrees) {
    const Vec2 ray = Direction(degrees - 90);
    return kMiddle + ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y)));
  };

  // One quad a quarter: the middle, where the quarter begins, the picture's corner, where it ends.
  const float sweep = 360 * filled;
  for (int quarter = 0; static_cast<float>(quarter) * 90 < sweep; ++quarter) {
    const float from = static_cast<float>(quarter) * 90;
    Quad quad{.picture = picture, .color = Tint(placement), .blend = blend, .clip = placement.clip};
    // Clamping to `sweep` folds the last quad into a triangle when it ends early. A fill of 0.3
    // sweeps 108 degrees, so the second quad has its last two points both at 108.
    quad.uv = {kMiddle, on_edge(from), on_edge(std::min(from + 45, sweep)),
               on_edge(std::min(from + 90, sweep))};
    std::ranges::transform(quad.uv, quad.corners.begin(),
                           [&](Vec2 uv) { return placement.to_screen.Point(area.At(uv)); });
    list.emplace_back(quad);
  }
}

}  // namespace engine
