// The geometry that every shot is judged by: lanes along a path, and ghost points behind a piece.
#pragma once

#include <optional>
#include <vector>

#include "match/board/carrom_men.h"

namespace carrom {

/// Longer than any line on the board.
inline constexpr float kAcrossTheBoard = 10;

/// The unit vector from `from` to `to`.
inline Vec2 Towards(Vec2 from, Vec2 to) { return Normalized(to - from); }

/// The pieces on one line, the nearest first. A line that starts inside a piece meets it.
using Lane = std::vector<const CarromMen*>;

Lane CastLane(Vec2 origin, Vec2 direction, float length);

struct LaneCounts {
  std::size_t left = 0;
  std::size_t right = 0;
  std::size_t centre = 0;

  bool operator==(const LaneCounts&) const = default;
  constexpr bool AreAtMost(const LaneCounts& most) const {
    return left <= most.left && right <= most.right && centre <= most.centre;
  }
};

/// What a disc would run into: the pieces on the two edges of its path and on its middle.
struct Lanes {
  Lane left;
  Lane right;
  Lane centre;

  LaneCounts Counts() const { return {left.size(), right.size(), centre.size()}; }
  bool IsClear() const { return Counts() == LaneCounts{}; }
  /// Nothing lies in them but, perhaps, `piece`.
  bool MeetOnly(const CarromMen& piece) const;
  /// Nothing lies in them, or one piece, whichever it is.
  bool MeetOnePieceAtMost() const;
  /// For lanes that start at `piece`: they meet nothing else.
  bool AreOpenFor(const CarromMen& piece) const {
    return Counts() == LaneCounts{0, 0, 1} && centre.front() == &piece;
  }
};

/// `direction` is at unit length.
Lanes CastLanes(Vec2 origin, Vec2 direction, float length, float half_width);

/// The first piece that is seen from the place where a piece is to go.
struct Probe {
  const CarromMen* piece;
  float radius;  ///< The piece's, as the cast saw it.
  Vec2 behind;   ///< The direction of the cast.

  /// Whatever has its centre here when it meets the piece drives it back along the cast. The point lies
  /// `gap` radii off the piece's far side.
  Vec2 GhostPoint(float gap) const { return piece->position() + behind * radius * (1 + gap); }
};

/// Looks from `destination` through `piece`.
std::optional<Probe> ProbeThrough(Vec2 destination, const CarromMen& piece);
/// The ghost point that sends `piece` to `destination`; nothing when another piece lies between the two.
std::optional<Vec2> GhostPoint(const CarromMen& piece, Vec2 destination, float gap);

/// The sizes that paths are measured with, all at the board's scale.
struct Gauge {
  float AIBallRadius;       ///< Half the width of a piece's lanes.
  float StrikerBallRadius;  ///< Half the width of the striker's.
  float HexaScale;          ///< Also the usual gap of a ghost point.

  Lanes StrikerLanes(Vec2 spot, Vec2 direction, float length) const {
    return CastLanes(spot, direction, length, StrikerBallRadius);
  }
  Lanes StrikerLanes(Vec2 spot, Vec2 point) const {
    return StrikerLanes(spot, Towards(spot, point), Distance(spot, point));
  }
  Lanes PocketLanes(const CarromMen& piece, Vec2 pocket, float length = kAcrossTheBoard) const {
    return CastLanes(piece.position(), Towards(piece.position(), pocket), length, AIBallRadius);
  }

  /// The striker gets from `spot` to `point` without meeting any piece but `target`.
  bool TargetPointPositionRaycast(Vec2 spot, Vec2 point, const CarromMen& target) const {
    return StrikerLanes(spot, point).MeetOnly(target);
  }
  /// The striker meets one piece at most between `spot` and `point`.
  bool strikerOneTargetBothRaycast(Vec2 spot, Vec2 point) const {
    return StrikerLanes(spot, point).MeetOnePieceAtMost();
  }
  /// Nothing lies between `piece` and `pocket`.
  bool TargetPointPotRaycast(const CarromMen& piece, Vec2 pocket) const {
    return PocketLanes(piece, pocket).AreOpenFor(piece);
  }
};

}  // namespace carrom
