// An authored range.
#pragma once

namespace carrom {

struct MinMax {
  float _Min = 0;
  float _Max = 0;

  /// Closed below, open above.
  constexpr bool Contains(float value) const { return _Min <= value && value < _Max; }
};

}  // namespace carrom
