// The scene of the search for an opponent.
#pragma once

#include "shell/prelude.h"

namespace carrom {

void BuildMatchMakingScene(Stage& stage);

}  // namespace carrom
