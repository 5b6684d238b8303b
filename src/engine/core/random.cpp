/*
 * Advances a 64-bit state once per draw and maps the mixed bits to the range asked for.
 */
#include "engine/core/random.h"

#include "engine/core/math.h"

namespace engine {

int RandomSource::Int(int min, int max) {
  if (max <= min) return min;
  // Widened to 64 bits because `max - min` can overflow an int; the return above avoids a zero
  // modulus and uses no draw.
  const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float RandomSource::Float(float min, float max) {
  constexpr std::uint64_t kSteps = (1 << 24) - 1;  // as fine as a float can tell apart
  return Lerp(min, max, static_cast<float>(Next() & kSteps) / kSteps);
}

// SplitMix64.
std::uint64_t RandomSource::Next() {
  std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
  bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
  return bits ^ bits >> 31;
}

}  // namespace engine
