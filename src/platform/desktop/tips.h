// What the desktop shows in place of advertisements: assets/data/Tips.json.
#pragma once

#include <string>
#include <vector>

#include "engine/graphics/picture.h"

namespace platform {

struct Tip {
  std::string title;
  std::string text;
  engine::Picture picture = nullptr;
};

/// The next of the playing tips. They come in turn, from a chance start.
const Tip& NextTip();

}  // namespace platform
