#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// A colour with straight alpha.
struct Pixel {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

/// Rows of pixels, from the top.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;
};

/// Draws an SVG document to fill `width` x `height` pixels. Throws if it is malformed.
Bitmap RenderSvg(std::string_view document, int width, int height);

/// Gives transparent pixels the colour of the visible ones nearby, so that filtering leaves no dark fringe.
void BleedColour(Bitmap& bitmap);

/// The bytes of a PNG file.
std::string EncodePng(const Bitmap& bitmap);

}  // namespace bake
