// The seeded source of chance.
#pragma once

#include <cstdint>
#include <iterator>

namespace engine {

/// One seed gives one sequence, on any machine and with any standard library.
class RandomSource {
 public:
  explicit RandomSource(std::uint64_t seed) : state_(seed) {}

  /// A whole number from `min` up to but not including `max`; `min` when there is none.
  int Int(int min, int max);
  /// A number from `min` to `max`, both included.
  float Float(float min, float max);
  /// One element of a list that is not empty.
  template <class List>
  decltype(auto) Pick(const List& list) {
    return list[Int(0, static_cast<int>(std::size(list)))];
  }

 private:
  std::uint64_t Next();

  std::uint64_t state_;
};

}  // namespace engine
