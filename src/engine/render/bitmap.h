// Pixels in memory.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace engine {

/// A colour that is not multiplied by its opacity.
struct Pixel {
  std::uint8_t r, g, b, a;

  bool operator==(const Pixel&) const = default;
};

/// Rows of pixels from the top.
class Bitmap {
 public:
  /// Clear all over.
  Bitmap(int width, int height);

  /// These throw a `FatalError` that names the file.
  static Bitmap LoadPng(const std::filesystem::path& file);
  void SavePng(const std::filesystem::path& file) const;

  int width() const { return width_; }
  int height() const { return height_; }
  std::span<Pixel> Row(int y) { return {&pixels_[Index(y)], static_cast<std::size_t>(width_)}; }
  std::span<const Pixel> Row(int y) const { return {&pixels_[Index(y)], static_cast<std::size_t>(width_)}; }
  Pixel At(int x, int y) const { return Row(y)[x]; }
  Pixel* data() { return pixels_.data(); }
  const Pixel* data() const { return pixels_.data(); }
  /// The length of a row in bytes.
  int pitch() const { return width_ * static_cast<int>(sizeof(Pixel)); }

  bool IsOpaque() const;
  /// A smaller copy. Each of its pixels is the mean of the area that it covers, weighted by opacity.
  Bitmap Shrunk(int width, int height) const;
  /// Gives clear pixels the colour of a visible neighbour, so that filtering leaves no dark fringe.
  void BleedEdges();

 private:
  std::size_t Index(int y) const { return static_cast<std::size_t>(y) * width_; }

  int width_;
  int height_;
  std::vector<Pixel> pixels_;
};

}  // namespace engine
