/*
 * Evaluates a smooth curve through evenly spaced keys, with one cubic for each step and slopes
 * taken from the steps on either side.
 */
#include "bake/picture/keyframes.h"

#include <algorithm>

namespace bake {
namespace {

/// The slope at a key between two steps: their harmonic mean, which keeps the curve monotone.
double Blend(double before, double after) {
  // A turn or a flat step gives 0. Steps of 1 and 3 give 2 * 1 * 3 / 4 = 1.5.
  return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

double SlopeAt(std::span<const double> keys, std::size_t i) {
  const std::size_t last = keys.size() - 1;
  if (i > 0 && i < last) return Blend(keys[i] - keys[i - 1], keys[i + 1] - keys[i]);
  const double opening = keys[1] - keys[0];
  const double closing = keys[last] - keys[last - 1];
  // Equal ends are treated as a loop, with one slope for both so that the seam is smooth.
  if (keys.front() == keys.back()) return Blend(closing, opening);
  return i == 0 ? opening : closing;
}

}  // namespace

double Interpolate(std::span<const double> keys, double phase) {
  const double position = phase * static_cast<double>(keys.size() - 1);
  // Phase 1 lands on the last key, so the limit keeps it in the last step with t = 1.
  const std::size_t i = std::min(static_cast<std::size_t>(position), keys.size() - 2);
  const double t = position - static_cast<double>(i);
  const double u = 1 - t;
  return keys[i] + (keys[i + 1] - keys[i]) * t * t * (3 - 2 * t) +
         t * u * (u * SlopeAt(keys, i) - t * SlopeAt(keys, i + 1));
}

}  // namespace bake
