#pragma once

#include <span>

namespace bake {

/// The value at `phase` (0 to 1) of a smooth curve through two or more evenly spaced `keys`, the first at 0
/// and the last at 1. The curve never overshoots a key: it eases into turns and holds, and runs straight
/// through the rest.
double Interpolate(std::span<const double> keys, double phase);

}  // namespace bake
