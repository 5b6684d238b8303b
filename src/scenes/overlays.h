// What can appear over any scene.
#pragma once

#include "shell/prelude.h"

namespace carrom {

void BuildGenericPopup(Node& kept);
void BuildLoadingScreen(Node& kept);

}  // namespace carrom
