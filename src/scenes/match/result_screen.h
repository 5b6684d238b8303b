// The banner in the middle of a match and the panel at its end.
#pragma once

#include "shell/prelude.h"

namespace carrom {

void BuildResultScreen(Node& canvas);

}  // namespace carrom
