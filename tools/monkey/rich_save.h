// A save such as a player has after months of play.
#pragma once

#include "drive/driver.h"

namespace carrom {

/// Turns the running game's player into a veteran: a high level, a full wallet, every striker, power and puck
/// set owned with pieces to spare, the tutorial played and all four chest slots filled; then restarts the
/// game on that save.
void MakeRichSave(Driver& driver);

}  // namespace carrom
