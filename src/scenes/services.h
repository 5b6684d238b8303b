// The objects that deal with the device and the outside services.
#pragma once

#include "shell/prelude.h"

namespace carrom {

/// Adds them below `kept`, so that every scene has them.
void BuildServices(Node& kept);

}  // namespace carrom
