/*
 * Casts lines against the pieces to tell what blocks a path and where a piece must be hit. A
 * disc's path is sampled by three parallel lines; a ghost point comes from one ray cast back from
 * the destination.
 */
#include "bot/search/lanes.h"

#include "bot/search/masks.h"

namespace carrom {

Lane CastLane(Vec2 origin, Vec2 direction, float length) {
  Lane lane;
  for (const Hit& hit : Physics().LinecastAll(origin, origin + direction * length, mIgnorepot3To4layer)) {
    if (const auto* piece = hit.node().Get<CarromMen>()) lane.push_back(piece);
  }
  return lane;
}

Lanes CastLanes(Vec2 origin, Vec2 direction, float length, float half_width) {
  // A quarter turn clockwise: direction (0, 1) with half_width 0.2 gives (0.2, 0), so the edge
  // lanes start 0.2 either side of origin.
  const Vec2 to_the_right = Vec2{direction.y, -direction.x} * half_width;
  return {.left = CastLane(origin - to_the_right, direction, length),
          .right = CastLane(origin + to_the_right, direction, length),
          .centre = CastLane(origin, direction, length)};
}

bool Lanes::MeetOnly(const CarromMen& piece) const {
  return std::ranges::all_of(std::array{&left, &right, &centre}, [&](const Lane* lane) {
    return lane->empty() || (lane->size() == 1 && lane->front() == &piece);
  });
}

bool Lanes::MeetOnePieceAtMost() const {
  for (const Lane* lane : {&left, &right, &centre}) {
    // The first piece found is the only one allowed; a different one in a later lane still fails.
    if (!lane->empty()) return MeetOnly(*lane->front());
  }
  return true;
}

std::optional<Probe> ProbeThrough(Vec2 destination, const CarromMen& piece) {
  const Vec2 behind = Towards(destination, piece.position());
  const std::optional<Hit> hit = Physics().Raycast(destination, behind, kAcrossTheBoard, mIgnorepotlayer);
  const CarromMen* met = hit ? hit->node().Get<CarromMen>() : nullptr;
  if (met == nullptr) return std::nullopt;
  // The radius is measured from the point where the ray struck to the centre.
  return Probe{met, Distance(hit->point, met->position()), behind};
}

std::optional<Vec2> GhostPoint(const CarromMen& piece, Vec2 destination, float gap) {
  const std::optional<Probe> probe = ProbeThrough(destination, piece);
  if (!probe || probe->piece != &piece) return std::nullopt;
  return probe->GhostPoint(gap);
}

}  // namespace carrom
