// The home scene.
#pragma once

#include "shell/prelude.h"

namespace carrom {

void BuildHomeScene(Stage& stage);

}  // namespace carrom
