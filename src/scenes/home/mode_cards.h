// The middle of the home tab: a card for each variant, whose other side is pass-and-play.
#pragma once

#include <array>

#include "shell/prelude.h"

namespace carrom {

struct ModeCards {
  // In the order of `Variant`.
  std::array<Handle<Button>, 3> against_computer;
  std::array<Handle<Button>, 3> pass_and_play;

  Handle<Button> turn_over;
  Handle<Button> turn_back;   ///< Hidden at first.
  Handle<Animator> animator;  ///< With the flag "Check".
};

/// `room` is 1080 by 700.
ModeCards BuildModeCards(Node& room);

}  // namespace carrom
