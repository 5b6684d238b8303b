// The scenes of the three variants.
#pragma once

#include "match/match_types.h"

namespace carrom {

void BuildMatchScene(Stage& stage, Variant variant);

}  // namespace carrom
