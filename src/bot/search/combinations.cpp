#include "bot/search/combinations.h"

namespace carrom {
namespace {

/// A chain of two pieces is aimed fuller than a single hit: its gaps are this share of the usual one.
constexpr float kTwoObjectGap = 6.f / 7;

/// The two by their distance from the striker; on a tie `first` is the far one.
BlockerPair ByDistance(const CarromMen* first, const CarromMen* second, Vec2 striker) {
  const bool first_is_far = Distance(first->position(), striker) >= Distance(second->position(), striker);
  return first_is_far ? BlockerPair{first, second} : BlockerPair{second, first};
}

BlockerPair InOrder(const Lane& lane) { return {lane[1], lane[0]}; }

/// Both pieces of an edge lane, unless the centre lane's single piece is a third one.
std::optional<BlockerPair> EdgePair(const Lane& edge, const Lane& centre) {
  if (centre.size() == 1 && centre[0] != edge[0] && centre[0] != edge[1]) return std::nullopt;
  return InOrder(edge);
}

/// The piece on one edge of the lanes, when there is just one and the other edge is free.
const CarromMen* LoneEdgePiece(const Lanes& lanes) {
  if (lanes.left.size() + lanes.right.size() != 1) return nullptr;
  return lanes.left.empty() ? lanes.right[0] : lanes.left[0];
}

/// For lanes of at most one hit each, and not all empty: the piece to play through, or null.
const CarromMen* PieceInTheWay(const Lanes& lanes, bool prefer_left) {
  const CarromMen* centre = lanes.centre.empty() ? nullptr : lanes.centre[0];
  if (const CarromMen* edge = LoneEdgePiece(lanes))
    return centre == nullptr || centre == edge ? edge : nullptr;
  if (centre != nullptr) return centre;
  return prefer_left ? lanes.left[0] : lanes.right[0];
}

/// The black piece that reaches into one side of a piece's lanes to the pocket, or null.
const CarromMen* BlackPieceBeforePocket(const Lanes& lanes) {
  const CarromMen* piece = LoneEdgePiece(lanes);
  if (piece == nullptr || piece->_CarromMenType != CarromMenType::BLACK) return nullptr;
  const bool alone = lanes.centre.size() == 1 || (lanes.centre.size() == 2 && lanes.centre[1] == piece);
  return alone ? piece : nullptr;
}

Lanes LanesUpToTarget(const Gauge& gauge, const Sighting& sighting) {
  return gauge.StrikerLanes(sighting.position, sighting.direction,
                            Distance(sighting.position, sighting.target->position()));
}

std::optional<Vec2> AimThroughNeighbour(const Gauge& gauge, const Sighting& sighting) {
  const std::optional<Vec2> behind_target =
      GhostPoint(*sighting.target, sighting.pocket_point, gauge.HexaScale);
  const CarromMen* neighbour = LoneEdgePiece(LanesUpToTarget(gauge, sighting));
  if (!behind_target || neighbour == nullptr) return std::nullopt;
  return AimToSend(gauge, sighting.position, *neighbour, *behind_target, gauge.HexaScale);
}

std::optional<Vec2> AimTargetOnto(const CarromMen& black, const Gauge& gauge, const Sighting& sighting) {
  if (LanesUpToTarget(gauge, sighting).Counts() != LaneCounts{0, 0, 1}) return std::nullopt;
  if (!gauge.TargetPointPotRaycast(black, sighting.pocket_point)) return std::nullopt;

  const std::optional<Vec2> behind_black = GhostPoint(black, sighting.pocket_point, gauge.HexaScale);
  if (!behind_black) return std::nullopt;
  const std::optional<Vec2> behind_target = GhostPoint(*sighting.target, *behind_black, gauge.HexaScale);
  // The path is excused the black piece only: a cut so thin that it grazes the target is refused.
  if (!behind_target || !gauge.TargetPointPositionRaycast(sighting.position, *behind_target, black)) {
    return std::nullopt;
  }
  return Towards(sighting.position, *behind_target);
}

/// The aim that has the two pieces in `lanes` carry the hit on to `destination`.
std::optional<Vec2> AimThroughPair(const Gauge& gauge, Vec2 spot, std::optional<BlockerPair> pair,
                                   Vec2 destination, float gap) {
  if (!pair) return std::nullopt;
  const std::optional<Vec2> behind_far = GhostPoint(*pair->far, destination, gap);
  if (!behind_far) return std::nullopt;
  return AimToSend(gauge, spot, *pair->near, *behind_far, gap);
}

}  // namespace

std::optional<Vec2> AimToSend(const Gauge& gauge, Vec2 spot, const CarromMen& piece, Vec2 destination,
                              float gap) {
  const std::optional<Vec2> ghost_point = GhostPoint(piece, destination, gap);
  if (!ghost_point || !gauge.TargetPointPositionRaycast(spot, *ghost_point, piece)) return std::nullopt;
  return Towards(spot, *ghost_point);
}

std::optional<BlockerPair> FindBlockerPair(const Lanes& lanes, Vec2 striker) {
  const auto& [left, right, centre] = lanes;
  const LaneCounts counts = lanes.Counts();
  if (!counts.AreAtMost({2, 2, 2})) return std::nullopt;

  if (counts.left == 2) return right.empty() ? EdgePair(left, centre) : std::nullopt;
  if (counts.right == 2) return left.empty() ? EdgePair(right, centre) : std::nullopt;
  if (counts.centre == 2) return InOrder(centre);
  if (counts == LaneCounts{0, 1, 1}) return ByDistance(right[0], centre[0], striker);
  if (counts == LaneCounts{1, 0, 1}) return ByDistance(left[0], centre[0], striker);
  if (counts == LaneCounts{1, 1, 0}) return ByDistance(right[0], left[0], striker);
  if (counts == LaneCounts{1, 1, 1}) {
    if (centre[0] == left[0]) return ByDistance(left[0], right[0], striker);
    if (centre[0] == right[0]) return ByDistance(right[0], left[0], striker);
  }
  return std::nullopt;
}

std::optional<Vec2> LineOFSightDoubleTarget(const Gauge& gauge, const Sighting& sighting) {
  const Lanes to_pocket = gauge.PocketLanes(*sighting.target, sighting.pocket_point);
  if (to_pocket.AreOpenFor(*sighting.target)) return AimThroughNeighbour(gauge, sighting);
  if (const CarromMen* black = BlackPieceBeforePocket(to_pocket))
    return AimTargetOnto(*black, gauge, sighting);
  return std::nullopt;
}

std::optional<Vec2> LineOFSightThreeTarget(const Gauge& gauge, const Sighting& sighting, Vec2 striker) {
  if (!gauge.TargetPointPotRaycast(*sighting.target, sighting.pocket_point)) return std::nullopt;
  const std::optional<Vec2> behind_target =
      GhostPoint(*sighting.target, sighting.pocket_point, gauge.HexaScale);
  if (!behind_target) return std::nullopt;

  // The centre lane stops short of the target, so that it does not count as a blocker.
  Lanes lanes = LanesUpToTarget(gauge, sighting);
  lanes.centre = CastLane(sighting.position, sighting.direction, Distance(sighting.position, *behind_target));
  return AimThroughPair(gauge, sighting.position, FindBlockerPair(lanes, striker), *behind_target,
                        gauge.HexaScale);
}

std::optional<Vec2> strikeronetargetanglebothclear(const Gauge& gauge, Vec2 spot, Vec2 ghost_point,
                                                   bool prefer_left) {
  const Lanes lanes = gauge.StrikerLanes(spot, ghost_point);
  if (lanes.IsClear()) return Towards(spot, ghost_point);
  if (!lanes.Counts().AreAtMost({1, 1, 1})) return std::nullopt;

  const CarromMen* blocker = PieceInTheWay(lanes, prefer_left);
  if (blocker == nullptr) return std::nullopt;
  return AimToSend(gauge, spot, *blocker, ghost_point, gauge.HexaScale);
}

std::optional<Vec2> StrikerToTargetTwoObject(const Gauge& gauge, Vec2 spot, const Probe& probe) {
  const float gap = kTwoObjectGap * gauge.HexaScale;
  const Vec2 ghost_point = probe.GhostPoint(gap);
  const Lanes lanes = gauge.StrikerLanes(spot, ghost_point);
  if (lanes.IsClear()) return Towards(spot, ghost_point);
  return AimThroughPair(gauge, spot, FindBlockerPair(lanes, spot), ghost_point, gap);
}

}  // namespace carrom
