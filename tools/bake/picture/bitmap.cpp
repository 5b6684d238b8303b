/*
 * Turns SVG text into the bytes of a PNG by way of a Bitmap, using librsvg, cairo and libpng.
 * Drawing yields premultiplied colour, which is converted to straight alpha; BleedColour then
 * works on the transparent pixels, and must come before EncodePng for its colours to be in the
 * file. A library's failure is thrown as a std::runtime_error.
 */
#include "bake/picture/bitmap.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include <librsvg/rsvg.h>
#include <png.h>

#include "bake/picture/canvas.h"

namespace bake {
namespace {

/// In pixels: enough for a picture drawn at an eighth of its size. Bleeding further would only swell the
/// file.
constexpr int kBleedReach = 8;

// The error may be null. Its message is copied first, because clearing the error frees it.
[[noreturn]] void Throw(GError* error) {
  const std::string message = error ? error->message : "cannot be drawn";
  g_clear_error(&error);
  throw std::runtime_error(message);
}

// Divides the colour by alpha, rounding to the nearest: 0x80400000 has alpha 128 and red 64, which
// gives (64 * 255 + 64) / 128 = 128.
Pixel Unpremultiply(std::uint32_t argb) {
  const std::uint32_t alpha = argb >> 24;
  if (alpha == 0) return {};
  const auto channel = [&](int shift) {
    // The limit keeps a channel that exceeds its alpha from wrapping round in eight bits.
    return static_cast<std::uint8_t>(std::min(255u, (((argb >> shift) & 0xff) * 255 + alpha / 2) / alpha));
  };
  return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

Bitmap ToBitmap(cairo_surface_t* surface) {
  // Pending drawing has to reach the memory before it is read directly.
  cairo_surface_flush(surface);
  Bitmap bitmap{cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface)};
  bitmap.pixels.reserve(static_cast<std::size_t>(bitmap.width) * bitmap.height);
  for (int y = 0; y < bitmap.height; ++y) {
    // Rows are a stride apart, which may be more than four bytes per pixel of width.
    const unsigned char* row =
        cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
    for (int x = 0; x < bitmap.width; ++x) {
      std::uint32_t argb;
      // Cairo stores each pixel as an integer in the machine's byte order, so reading it whole
      // makes the shifts right on any machine.
      std::memcpy(&argb, row + x * sizeof argb, sizeof argb);
      bitmap.pixels.push_back(Unpremultiply(argb));
    }
  }
  return bitmap;
}

// Visits the block of up to nine pixels around `index`, cut off at the edges. That includes
// `index` itself, which BleedColour passes over as already reached.
template <typename Visit>
void ForEachNeighbour(const Bitmap& bitmap, int index, Visit visit) {
  const int x = index % bitmap.width;
  const int y = index / bitmap.width;
  for (int row = std::max(y - 1, 0); row <= std::min(y + 1, bitmap.height - 1); ++row) {
    for (int column = std::max(x - 1, 0); column <= std::min(x + 1, bitmap.width - 1); ++column) {
      visit(row * bitmap.width + column);
    }
  }
}

}  // namespace

Bitmap RenderSvg(std::string_view document, int width, int height) {
  GError* error = nullptr;
  const std::unique_ptr<RsvgHandle, void (*)(gpointer)> svg(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error),
      g_object_unref);
  if (!svg) Throw(error);

  RsvgRectangle viewport{};
  // The call also fills in the viewport. It fails when the document's size cannot be turned into
  // pixels, as with percentages.
  if (width < 1 || height < 1 ||
      !rsvg_handle_get_intrinsic_size_in_pixels(svg.get(), &viewport.width, &viewport.height)) {
    throw std::runtime_error("has no size in pixels");
  }
  const Canvas canvas(width, height);
  // The document is laid out at its own size and stretched on each axis separately: 50 x 20 drawn
  // into 100 x 60 is scaled by 2 and by 3.
  cairo_scale(canvas.pen.get(), width / viewport.width, height / viewport.height);
  if (!rsvg_handle_render_document(svg.get(), canvas.pen.get(), &viewport, &error)) Throw(error);
  return ToBitmap(canvas.surface.get());
}

// Spreads outwards breadth first: all visible pixels form the first front, and each step colours
// the unreached neighbours of the last one. Alpha stays 0, so the picture itself looks the same.
void BleedColour(Bitmap& bitmap) {
  constexpr std::uint8_t kUnreached = 255;
  std::vector<std::uint8_t> distance(bitmap.pixels.size(), kUnreached);
  std::vector<int> front;
  for (int i = 0; i < std::ssize(bitmap.pixels); ++i) {
    if (bitmap.pixels[i].a == 0) continue;
    distance[i] = 0;
    front.push_back(i);
  }
  // Steps are stored in `distance`, so kBleedReach must stay below kUnreached.
  for (std::uint8_t step = 1; step <= kBleedReach; ++step) {
    std::vector<int> next;
    for (const int from : front) {
      ForEachNeighbour(bitmap, from, [&](int to) {
        if (distance[to] != kUnreached) return;
        distance[to] = step;
        bitmap.pixels[to] = bitmap.pixels[from];
        bitmap.pixels[to].a = 0;
        next.push_back(to);
      });
    }
    front = std::move(next);
  }
}

std::string EncodePng(const Bitmap& bitmap) {
  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(bitmap.width),
                  .height = static_cast<png_uint_32>(bitmap.height),
                  .format = PNG_FORMAT_RGBA};
  // This is an upper bound; the write below replaces it with the true size, to which the buffer is
  // then cut.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  std::string bytes(size, '\0');
  if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, bitmap.pixels.data(), 0, nullptr)) {
    throw std::runtime_error(image.message);
  }
  bytes.resize(size);
  return bytes;
}

}  // namespace bake
