// The chest slots of the home screen, with their popup and the opening ceremony.
#pragma once

#include "scenes/home/home_layout.h"

namespace carrom {

void BuildChests(const HomeLayout& home);

}  // namespace carrom
