// The player's page: name, record, avatars and frames.
#pragma once

#include "scenes/home/home_layout.h"

namespace carrom {

void BuildProfile(const HomeLayout& home);

}  // namespace carrom
