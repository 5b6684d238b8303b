// The three statistics of a striker or a power.
#pragma once

#include <array>

namespace carrom {

/// A place in `Stats`.
enum Stat { kForce, kAim, kTime, kStatCount };

/// In steps of a bar, which has `kBarSteps`.
using Stats = std::array<int, kStatCount>;

}  // namespace carrom
