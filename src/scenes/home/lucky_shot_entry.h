// The popup behind the home screen's Lucky Shot button.
#pragma once

#include "scenes/home/home_layout.h"

namespace carrom {

void BuildLuckyShotEntry(const HomeLayout& home);

}  // namespace carrom
