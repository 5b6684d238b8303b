// The Lucky Shot.
#pragma once

#include "shell/prelude.h"

namespace carrom {

void BuildLuckyShotScene(Stage& stage);

}  // namespace carrom
