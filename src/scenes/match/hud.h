// The heads-up display of a match.
#pragma once

#include <array>

#include "match/board/board_geometry.h"

namespace carrom {

/// Where other things go on it. It is gone a second after the match is over.
struct Hud {
  Node& header;    ///< 1080 by 200, around the two panels; the avatars lie 424 to either side of its centre.
  Node& footer;    ///< 1080 by 140, under the slider; its right end is free for a round button.
  Node& overlays;  ///< The whole screen, for panels that go when the display does.
  Label& own_name;
  std::array<Handle<Button>, 2> avatars;  ///< Player 1's and player 2's; they are off in pass-and-play.
};

/// Also tells `geometry` where potted pieces fly to.
Hud BuildHud(Node& canvas, BoardGeometry& geometry, Variant variant);

}  // namespace carrom
