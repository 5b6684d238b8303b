#pragma once

#include <cstdint>
#include <random>

namespace bake {

/// Random numbers that are the same with every standard library, which its distributions are not.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : engine_(seed) {}

  /// Evenly spread from -1 to 1.
  double Next() { return static_cast<double>(engine_()) / std::mt19937::max() * 2 - 1; }
  /// A seed for another source.
  std::uint32_t NextSeed() { return static_cast<std::uint32_t>(engine_()); }

 private:
  std::mt19937 engine_;
};

}  // namespace bake
