/*
 * Judges from a draw list alone which texts can be read. Items later in the list count as lying
 * over earlier ones, so a text is tested against the quads that follow it. A few points on its
 * middle line stand for the whole text, and one that is inside the clip and under no opaque quad
 * is enough. The opacity of a picture comes from a small thumbnail, made when first needed and
 * kept in the Sight, so that later lists do not load the file again.
 */
#include "drive/sight.h"

namespace carrom {
namespace {

// Serves both ends of the scale: a text below 0.05 counts as gone, and a cover from 0.95 up counts
// as opaque.
constexpr float kFaintest = 0.05f;
constexpr int kThumbnailSide = 48;

/// By picking pixels, which is much quicker than shrinking and is enough to tell where a picture is opaque.
Bitmap ThumbnailOf(Picture picture) {
  const Bitmap whole = Bitmap::LoadPng(picture->file);
  Bitmap thumbnail(kThumbnailSide, kThumbnailSide);
  // The middle of a cell, in whole numbers: for a length of 480, cell 0 gives 5 and cell 47 gives
  // 475. The result stays below the length, so the pixel exists even in a picture smaller than the
  // thumbnail.
  const auto middle_of = [](int cell, int length) { return (2 * cell + 1) * length / (2 * kThumbnailSide); };
  for (int y = 0; y < kThumbnailSide; ++y) {
    for (int x = 0; x < kThumbnailSide; ++x) {
      thumbnail.Row(y)[x] = whole.At(middle_of(x, whole.width()), middle_of(y, whole.height()));
    }
  }
  return thumbnail;
}

/// From the unit square to the parallelogram on the first, second and last of `corners`.
Transform Spanning(const std::array<Vec2, 4>& corners) {
  return {corners[1] - corners[0], corners[3] - corners[0], corners[0]};
}

}  // namespace

std::vector<std::string> Sight::VisibleTexts(const DrawList& list, std::string_view part) {
  std::vector<std::string> texts;
  for (auto item = list.begin(); item != list.end(); ++item) {
    const auto* block = std::get_if<TextBlock>(&*item);
    if (block == nullptr || block->text.find(part) == std::string::npos) continue;
    if (IsVisible(*block, item + 1, list.end())) texts.push_back(block->text);
  }
  return texts;
}

bool Sight::IsVisible(const TextBlock& block, DrawList::const_iterator later, DrawList::const_iterator end) {
  if (block.tint.a * block.style.color.a < kFaintest) return false;
  const auto can_be_seen = [&](float across) {
    const Vec2 point = block.to_screen.Point(block.area.At({across, 0.5f}));
    return block.clip.Contains(point) && std::none_of(later, end, [&](const auto& item) {
             const auto* quad = std::get_if<Quad>(&item);
             return quad != nullptr && Hides(*quad, point);
           });
  };
  // The letters gather where they are aligned.
  switch (block.style.align) {
    case Align::kLeft:
      return can_be_seen(0.05f) || can_be_seen(0.3f);
    case Align::kRight:
      return can_be_seen(0.95f) || can_be_seen(0.7f);
    case Align::kCentre:
      break;
  }
  return can_be_seen(0.5f) || can_be_seen(0.35f) || can_be_seen(0.65f);
}

bool Sight::Hides(const Quad& quad, Vec2 point) {
  const Transform from_square = Spanning(quad.corners);
  // The test for a zero area must come before Inverse, since a flat quad has none.
  if (quad.blend != Blend::kNormal || quad.color.a < 1 - kFaintest || !quad.clip.Contains(point) ||
      Cross(from_square.x_axis, from_square.y_axis) == 0) {
    return false;
  }
  const Vec2 in_square = from_square.Inverse().Point(point);
  if (!Rect{{0, 0}, {1, 1}}.Contains(in_square)) return false;
  // Without a picture the quad is plain colour, already found opaque above.
  return quad.picture == nullptr ||
         OpacityAt(quad.picture, Spanning(quad.uv).Point(in_square)) >= 1 - kFaintest;
}

float Sight::OpacityAt(Picture picture, Vec2 uv) {
  auto found = thumbnails_.find(picture);
  if (found == thumbnails_.end()) found = thumbnails_.emplace(picture, ThumbnailOf(picture)).first;
  const auto cell = [](float fraction) {
    // A fraction of 1 gives 48, one past the last cell, and is brought back to 47.
    return std::clamp(static_cast<int>(fraction * kThumbnailSide), 0, kThumbnailSide - 1);
  };
  return static_cast<float>(found->second.At(cell(uv.x), cell(uv.y)).a) / 255;
}

}  // namespace carrom
