// Shots that reach the pocket through other pieces. Each is worked out backwards from the pocket, one ghost
// point to a piece, and gives the striker's aim, or nothing when the shot is not on.
#pragma once

#include <optional>

#include "bot/search/lanes.h"

namespace carrom {

/// A spot from which a full hit would send the target towards a pocket.
struct Sighting {
  Vec2 position;
  Vec2 direction;  ///< From the spot to where the striker would touch the target.
  const CarromMen* target;
  Vec2 pocket_point;  ///< Where the target's path would meet the pocket's marker.
};

/// Striker, a piece beside its path, target, pocket; or striker, target, a black piece in its way, pocket.
std::optional<Vec2> LineOFSightDoubleTarget(const Gauge& gauge, const Sighting& sighting);

/// Striker, near piece, far piece, target, pocket. Near and far are as seen from `striker`.
std::optional<Vec2> LineOFSightThreeTarget(const Gauge& gauge, const Sighting& sighting, Vec2 striker);

/// From `spot` straight at `ghost_point`, or through the one piece in the way, which is sent there instead.
/// `prefer_left` chooses between two pieces, one on each edge of the path.
std::optional<Vec2> strikeronetargetanglebothclear(const Gauge& gauge, Vec2 spot, Vec2 ghost_point,
                                                   bool prefer_left);

/// From `spot` straight at the probe's piece, or through the two pieces in the way.
std::optional<Vec2> StrikerToTargetTwoObject(const Gauge& gauge, Vec2 spot, const Probe& probe);

/// From `spot` at `piece`, so that it is sent to `destination`: the last link of every chain.
std::optional<Vec2> AimToSend(const Gauge& gauge, Vec2 spot, const CarromMen& piece, Vec2 destination,
                              float gap);

/// Two pieces in the striker's path: it hits `near`, which drives `far`. They may be one and the same.
struct BlockerPair {
  const CarromMen* far;
  const CarromMen* near;

  bool operator==(const BlockerPair&) const = default;
};
std::optional<BlockerPair> FindBlockerPair(const Lanes& lanes, Vec2 striker);

}  // namespace carrom
