// The objects that live for the whole run.
#pragma once

#include "shell/prelude.h"

namespace carrom {

/// Adds them below `kept`, in the order in which they must be created.
void BuildStartUpObjects(Node& kept);

}  // namespace carrom
