// The stage that gives up a pocket that a white piece guards, and tries the one across from it.
#include "bot/search/shot_search.h"

namespace carrom {
namespace {

/// The piece on the `first` edge of the lanes, else on the `second`, else the second one of the centre lane;
/// null when there is none, or when the lanes are more crowded than that.
const CarromMen* LoneBlocker(const Lane& first, const Lane& second, const Lane& centre) {
  if (first.size() > 1 || second.size() > 1 || centre.size() > 2) return nullptr;
  if (!first.empty()) return first[0];
  if (!second.empty()) return second[0];
  return centre.size() == 2 ? centre[1] : nullptr;
}

/// The pocket at the other end of the same top or bottom cushion.
Corner Across(Corner corner) {
  constexpr Corner kAcross[] = {Corner::kBottomLeft, Corner::kTopLeft, Corner::kTopRight,
                                Corner::kBottomRight};
  return kAcross[static_cast<int>(corner)];
}

}  // namespace

bool ShotSearch::TryAroundWhite(const CarromMen& piece) {
  const PocketPath path = ChoosePocket(piece, kWhiteBlockerChoice);
  if (path.open) {
    SettleSpot();
    return TargetPointStrikerRaycast(path.open->GhostPoint(table_.gauge.HexaScale));
  }

  const CarromMen* blocker = LoneBlocker(path.lanes.right, path.lanes.left, path.lanes.centre);
  if (blocker == nullptr || blocker->_CarromMenType != CarromMenType::WHITE) return false;
  MirrorPocket();
  return TryMirroredPocket();
}

bool ShotSearch::TargetPointStrikerRaycast(Vec2 ghost_point) {
  return table_.gauge.TargetPointPositionRaycast(mStrikerPosition, ghost_point, *mTargetCarromMen) &&
         Take(mStrikerPosition, Towards(mStrikerPosition, ghost_point));
}

void ShotSearch::MirrorPocket() {
  const bool from_right = IsTop(mTargetPocket) ? mTargetPocket == Corner::kTopRight : LiesLeftOfPocket();
  mStrikerPosition.x = from_right ? RightEnd() : LeftEnd();
  mTargetPocket = Across(mTargetPocket);
}

bool ShotSearch::TryMirroredPocket() {
  const std::optional<Probe> probe = ProbeThrough(TargetPocket(), *mTargetCarromMen);
  if (!probe) return false;
  SettleSpot();
  // The probe may have met another piece first, but the ghost point is the target's.
  const Vec2 ghost_point =
      Probe{mTargetCarromMen, probe->radius, probe->behind}.GhostPoint(table_.gauge.HexaScale);

  if (!table_.gauge.TargetPointPotRaycast(*mTargetCarromMen, TargetPocket()))
    return TryFromAbove(ghost_point);
  return TargetPointStrikerRaycast(ghost_point) || TryThroughBlocker(ghost_point);
}

// Both pockets are guarded: a full hit from straight above at least moves the piece.
bool ShotSearch::TryFromAbove(Vec2 ghost_point) {
  const Vec2 first_aim = Towards(mStrikerPosition, ghost_point);
  mStrikerPosition.x = TargetCentre().x;
  SettleSpot();
  const Lanes lanes =
      table_.gauge.StrikerLanes(mStrikerPosition, first_aim, Distance(mStrikerPosition, ghost_point));
  if (lanes.MeetOnly(*mTargetCarromMen))
    return Take(mStrikerPosition, Towards(mStrikerPosition, TargetCentre()));

  // The last resort, if it comes to that, is played from here.
  mStrikerPosition.x = mStrikerPosition.x > 0 ? Random().Float(0, RightEnd()) : Random().Float(LeftEnd(), 0);
  SettleSpot();
  return false;
}

bool ShotSearch::TryThroughBlocker(Vec2 ghost_point) {
  const Gauge& gauge = table_.gauge;
  const Lanes lanes = gauge.StrikerLanes(mStrikerPosition, ghost_point);
  const CarromMen* blocker = LoneBlocker(lanes.left, lanes.right, lanes.centre);
  return blocker != nullptr &&
         Take(mStrikerPosition, AimToSend(gauge, mStrikerPosition, *blocker, ghost_point, gauge.HexaScale));
}

}  // namespace carrom
