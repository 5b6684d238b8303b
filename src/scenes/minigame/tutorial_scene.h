// The guided tutorial.
#pragma once

#include "shell/prelude.h"

namespace carrom {

void BuildTutorialScene(Stage& stage);

}  // namespace carrom
