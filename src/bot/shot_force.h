// How hard the computer shoots.
#pragma once

#include "bot/search/shot.h"

namespace carrom {

/// The factor for `Striker::ApplyForce`: a tenth of the way from the striker to the pocket, with more or less
/// for the kind of shot and for how far the piece has to run. It may exceed 1.
float ShotForce(const ShotFlags& flags, const ShotLayout& layout, float HexaScale);

}  // namespace carrom
