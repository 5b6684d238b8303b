// The menu of a match, and the question before leaving one.
#pragma once

#include "shell/prelude.h"

namespace carrom {

/// The menu's button goes on the left end of `footer`.
void BuildMatchMenu(Node& canvas, Node& footer);

}  // namespace carrom
