/*
 * Finds free places for pieces that go back on the board. A refresh notes which starting spots are
 * free and forgets earlier hand-outs; each request then tries the centre if asked to, the starting
 * spots, and last the rings around the centre. Each place given out is remembered until the next
 * refresh, because a piece still gliding towards it is not yet there for the physics query to
 * find.
 */
#include "match/board/board_geometry.h"
#include "match/controller/game_manager.h"

namespace carrom {
namespace {

/// A little less than a man's radius, so that a neighbour in the pack does not count as in the way.
float RoomRadius() {
  constexpr float kAllowance = 0.01f;
  return measure::kManRadius * Match().HexaScale - kAllowance;
}

}  // namespace

bool BoardGeometry::IsPuckPositionAvailable(Vec2 pos) const {
  return Physics().OverlapCircleAll(pos, RoomRadius(), layer::kObstacles).empty();
}

void BoardGeometry::UpdateAvailablePucksPositions() {
  handed_out_.clear();
  for (PucksPosition& spot : mPucksPosition) spot.pIsAvailable = IsPuckPositionAvailable(spot.pPosition);
}

Vec2 BoardGeometry::GetNearestAvailablePuckPosition(bool ischeck) {
  const bool centre_first = ischeck && Match().variant() == Variant::kDiscPool && HasRoom(mCenterPuckPos);
  const std::optional<Vec2> spot = centre_first ? mCenterPuckPos : NearestStartingSpot();
  return handed_out_.emplace_back(spot ? *spot : NearestPlaceWithRoom());
}

bool BoardGeometry::HasRoom(Vec2 pos) const {
  // At a scale of 1 the room radius is 0.1338, so a place 0.25 from one already given out is
  // refused and one 0.27 away passes.
  return IsPuckPositionAvailable(pos) && std::ranges::none_of(handed_out_, [pos](Vec2 taken) {
           return Distance(pos, taken) < 2 * RoomRadius();
         });
}

std::optional<Vec2> BoardGeometry::NearestStartingSpot() const {
  std::optional<Vec2> nearest;
  for (const auto& [place, was_free] : mPucksPosition) {
    if (!was_free || !HasRoom(place)) continue;
    if (!nearest || Distance(place, mCenterPuckPos) < Distance(*nearest, mCenterPuckPos)) nearest = place;
  }
  return nearest;
}

Vec2 BoardGeometry::NearestPlaceWithRoom() const {
  constexpr int kRings = 12;
  constexpr int kPlacesOnARing = 24;
  for (int ring = 0; ring <= kRings; ++ring) {
    for (int step = 0; step < kPlacesOnARing; ++step) {
      // Places on a ring are 15 degrees apart. At a scale of 1 the last ring lies about 1.61 from
      // the centre, well inside the cushions.
      const Vec2 place = mCenterPuckPos + Direction(360.f * step / kPlacesOnARing) * (RoomRadius() * ring);
      if (HasRoom(place)) return place;
    }
  }
  return mCenterPuckPos;
}

}  // namespace carrom
