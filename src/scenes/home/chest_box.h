// The chest of the opening ceremony and its stack of cards, and how they move.
#pragma once

#include "chests/chest_ceremony.h"

namespace carrom {

struct ChestBoxClips {
  Animator::Clip open;    ///< It drops in, shakes, bursts open and makes room for its cards.
  Animator::Clip vanish;  ///< It shuts, jumps and goes up in sparks, within a second. Its light stays.
};

/// Fills in the view's `BoxObj` and `TicketObj`.
ChestBoxClips BuildChestBox(Node& table, ChestCeremony::View& view);

}  // namespace carrom
