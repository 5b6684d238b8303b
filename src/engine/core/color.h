// Colours and colour gradients.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// Red, green, blue and opacity, each from 0 to 1. White unless said otherwise.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  /// From the usual 0xRRGGBB.
  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    return {(rgb >> 16 & 0xFF) / 255.f, (rgb >> 8 & 0xFF) / 255.f, (rgb & 0xFF) / 255.f, alpha};
  }

  bool operator==(const Color&) const = default;
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  /// One colour tinted by the other.
  constexpr Color operator*(Color tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{1, 1, 1, 0};

constexpr Color Lerp(Color from, Color to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

/// Colours spread evenly from 0 to 1.
struct Gradient {
  std::vector<Color> stops;

  /// The colour at `t`, which is limited to 0..1; white when there are no stops.
  Color At(float t) const {
    if (stops.empty()) return kWhite;
    const float place = Clamp01(t) * static_cast<float>(stops.size() - 1);
    const auto below = static_cast<std::size_t>(place);
    return Lerp(stops[below], stops[std::min(below + 1, stops.size() - 1)],
                place - static_cast<float>(below));
  }
};

}  // namespace engine
