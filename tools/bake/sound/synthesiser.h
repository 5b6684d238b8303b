#pragma once

#include "bake/sound/score.h"

namespace bake {

/// No sample is louder than this (-2 dB), even where that leaves a sound short of its loudness.
inline constexpr double kPeakCeiling = 0.8;

/// Plays a score. The sound starts and ends in silence or, if it loops, runs from its end into its start.
/// Throws if nothing can be heard.
Samples Synthesise(const Score& score);

}  // namespace bake
