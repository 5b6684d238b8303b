/*
 * Loads, saves, shrinks and touches up pictures held as tightly packed RGBA pixels. Shrinking runs
 * in two passes for each new row: the old rows under it are summed by column, then those columns
 * are summed into pixels. Both passes take their weights from one helper, and colours stay
 * weighted by opacity until the final division.
 */
#include "engine/render/bitmap.h"

#include <algorithm>
#include <cerrno>
#include <cmath>

#include <SDL_image.h>

#include "engine/render/sdl.h"

namespace engine {
namespace {

/// Red, green, blue and opacity side by side, which the compiler keeps in one register.
using Sum = float __attribute__((vector_size(16)));

/// Calls `visit(index, share)` for each of `from` cells that lies under cell `cell` of `to`.
void ForEachCovered(int cell, int from, int to, auto visit) {
  // In units of which an old cell has `to` and a new one `from`.
  const int begin = cell * from;
  // The shares of a cell add up to 1. From 3 cells to 2, new cell 0 spans units 0 to 3 and old
  // cells are 2 wide, so old cell 0 counts 2/3 and old cell 1 counts 1/3.
  const int end = begin + from;
  const float share_of_a_unit = 1.f / static_cast<float>(from);
  for (int index = begin / to; index * to < end; ++index) {
    const int overlap = std::min(end, (index + 1) * to) - std::max(begin, index * to);
    visit(index, static_cast<float>(overlap) * share_of_a_unit);
  }
}

void AddRow(const Pixel* row, float share, std::vector<Sum>& sums) {
  for (Sum& sum : sums) {
    const Pixel pixel = *row++;
    if (pixel.a == 0) continue;
    const Sum color{static_cast<float>(pixel.r), static_cast<float>(pixel.g), static_cast<float>(pixel.b), 1};
    // The fourth lane of `color` is 1, so that lane gathers the opacity by which the other three
    // must be divided.
    sum += color * (share * static_cast<float>(pixel.a));
  }
}

Pixel MeanOf(Sum sum) {
  // Also keeps the division below away from zero.
  if (sum[3] < 0.5f) return {};
  const Sum color = sum / sum[3] + 0.5f;
  return {static_cast<std::uint8_t>(color[0]), static_cast<std::uint8_t>(color[1]),
          static_cast<std::uint8_t>(color[2]), static_cast<std::uint8_t>(sum[3] + 0.499f)};
}

}  // namespace

// `Index` multiplies by `width_`, so `width_` has to be declared, and thus initialised, before
// `pixels_`.
Bitmap::Bitmap(int width, int height) : width_(width), height_(height), pixels_(Index(height)) {}

Bitmap Bitmap::LoadPng(const std::filesystem::path& file) {
  // Left to itself the library would do this at each load, and not safely for several threads.
  [[maybe_unused]] static const int kStarted = IMG_Init(IMG_INIT_PNG);
  // Cleared so that a stale value is not reported, and copied right after the load, before the
  // conversion can change it.
  errno = 0;
  sdl::Surface loaded(IMG_Load(file.c_str()));
  const int error = errno;
  if (loaded && loaded->format->format != SDL_PIXELFORMAT_RGBA32) {
    loaded.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!loaded) sdl::FailToOpen("read the picture " + file.string(), error);
  Bitmap bitmap(loaded->w, loaded->h);
  // Copies row by row through the two pitches, as a surface's rows may be padded while a bitmap's
  // are not.
  SDL_ConvertPixels(loaded->w, loaded->h, SDL_PIXELFORMAT_RGBA32, loaded->pixels, loaded->pitch,
                    SDL_PIXELFORMAT_RGBA32, bitmap.data(), bitmap.pitch());
  return bitmap;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
  const sdl::Surface view = sdl::ViewOf(*this);
  if (!view || IMG_SavePNG(view.get(), file.c_str()) != 0) sdl::Fail("write the picture " + file.string());
}

bool Bitmap::IsOpaque() const {
  return std::ranges::all_of(pixels_, [](Pixel pixel) { return pixel.a == SDL_ALPHA_OPAQUE; });
}

Bitmap Bitmap::Shrunk(int width, int height) const {
  if (width == width_ && height == height_) return *this;
  Bitmap shrunk(width, height);
  // One sum for each old column, reused for every new row and so cleared at the start of each.
  std::vector<Sum> columns(width_);
  for (int y = 0; y < height; ++y) {
    std::ranges::fill(columns, Sum{});
    ForEachCovered(y, height_, height,
                   [&](int row, float share) { AddRow(Row(row).data(), share, columns); });
    const std::span<Pixel> row = shrunk.Row(y);
    for (int x = 0; x < width; ++x) {
      Sum sum{};
      ForEachCovered(x, width_, width, [&](int column, float share) { sum += columns[column] * share; });
      row[x] = MeanOf(sum);
    }
  }
  return shrunk;
}

void Bitmap::BleedEdges() {
  for (int y = 0; y < height_; ++y) {
    const std::span<Pixel> row = Row(y);
    // At the top and bottom a row stands in for its missing neighbour.
    const Pixel* near_rows[] = {Row(std::max(y - 1, 0)).data(), row.data(),
                                Row(std::min(y + 1, height_ - 1)).data()};
    for (int x = 0; x < width_; ++x) {
      if (row[x].a != 0) continue;
      Pixel strongest{};
      for (const Pixel* near : near_rows) {
        for (int i = std::max(x - 1, 0); i <= std::min(x + 1, width_ - 1); ++i) {
          if (near[i].a > strongest.a) strongest = near[i];
        }
      }
      // The opacity stays 0, and only pixels above 0 are picked as `strongest`, so a colour
      // spreads by one pixel and never onward from a filled one.
      row[x] = {strongest.r, strongest.g, strongest.b, 0};
    }
  }
}

}  // namespace engine
