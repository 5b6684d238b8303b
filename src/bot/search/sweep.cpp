// The passes: the marker's way along the baseline, and the spots that each of them accepts.
#include <span>

#include "bot/search/masks.h"
#include "bot/search/shot_search.h"

namespace carrom {
namespace {

constexpr float kContactCastLength = 20;

// The hits that a pass allows in the striker's left, right and centre lane, which run on through the pocket.
constexpr LaneCounts kStraightCounts[] = {{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {0, 1, 1}, {1, 1, 1}};
constexpr LaneCounts kInLineCounts[] = {{0, 0, 2}};
constexpr LaneCounts kDoubleCounts[] = {{1, 0, 1}, {1, 0, 2}, {0, 1, 1}, {0, 1, 2}};
constexpr LaneCounts kChainCounts[] = {{0, 0, 3}, {0, 1, 3}, {1, 0, 3}, {1, 1, 3},
                                       {2, 0, 3}, {0, 2, 3}, {2, 0, 2}, {0, 2, 2}};

bool HasOneOf(std::span<const LaneCounts> allowed, const Lanes& lanes) {
  return std::ranges::find(allowed, lanes.Counts()) != allowed.end();
}

/// Where a striker that is shot from `spot` at the centre of `piece` touches it; nothing if it meets
/// something else first.
std::optional<Vec2> ContactPoint(Vec2 spot, float striker_radius, const CarromMen& piece) {
  const std::optional<Hit> hit =
      Physics().CircleCast(spot, striker_radius, piece.position() - spot, kContactCastLength, ~mIgnoreMask);
  return hit && &hit->node() == &piece.node() ? std::optional(hit->point) : std::nullopt;
}

/// Where `piece`, struck at `contact`, meets a pocket's marker. It is taken to pass through black pieces.
std::optional<Vec2> ReboundPoint(const CarromMen& piece, Vec2 contact) {
  const Vec2 centre = piece.position();
  const std::optional<Hit> hit =
      Physics().Raycast(centre, centre - contact, kAcrossTheBoard, ~mIgnoreMaskCarromMen);
  return hit && hit->node().tag == kBotPotTag ? std::optional(hit->point) : std::nullopt;
}

}  // namespace

void ShotSearch::RestartSweep() {
  orderIndex = 0;
  if (!turn_.queen_first) men = turn_.mBotPucks.front();
  mTargetCarromMen = men;
  mStrikerPosition = striker_;
  moveDirection = men->position().x > striker_.x ? 1 : -1;
  m_Bot.MoveTo(striker_);
}

bool ShotSearch::SweepOn() {
  const Vec2 stride{moveDirection * m_Bot.Stride(table_.m_BotMovementSpeed), 0};
  if (!m_Bot.MoveTo(m_Bot.position() + stride)) return orderIndex < turn_.mBotPucks.size();
  TurnAtRangeEnd();
  return true;
}

void ShotSearch::TurnAtRangeEnd() {
  moveDirection = -moveDirection;
  if (!std::exchange(mShouldChangeTarget, true) || orderIndex == turn_.mBotPucks.size()) return;

  // Disc Pool moves on to the next piece. The other games lag one behind: their first piece gets a second
  // leg, and their last only the frame in which the pass ends.
  const std::size_t next = turn_.disc_pool ? orderIndex + 1 : orderIndex;
  if (!turn_.queen_first && next < turn_.mBotPucks.size()) men = turn_.mBotPucks[next];
  mTargetCarromMen = men;
  ++orderIndex;
}

bool ShotSearch::TryCandidate(Pass accepts) {
  if (!m_Bot.IsOverlappingToCarromMenAI()) position = m_Bot.position();
  if (!position) return false;

  const std::optional<Vec2> contact = ContactPoint(*position, table_.gauge.StrikerBallRadius, *men);
  const std::optional<Vec2> rebound = contact ? ReboundPoint(*men, *contact) : std::nullopt;
  if (!rebound) return false;

  mHittingPoint = *contact;
  mTargetPocket = table_.FindNearestPocketTarget(*rebound);
  sighting_ = {*position, Towards(*position, *contact), men, *rebound};
  return (this->*accepts)(table_.gauge.StrikerLanes(*position, sighting_.direction, kAcrossTheBoard));
}

bool ShotSearch::AcceptsStraight(const Lanes& lanes) {
  return HasOneOf(kStraightCounts, lanes) && lanes.MeetOnly(*men) && AcceptFullHit();
}

bool ShotSearch::AcceptsInLine(const Lanes& lanes) {
  return HasOneOf(kInLineCounts, lanes) && AimDouble() && AcceptFullHit();
}

bool ShotSearch::AcceptsDouble(const Lanes& lanes) {
  if (!HasOneOf(kDoubleCounts, lanes)) return false;
  const std::optional<Vec2> DirDoubleLineSight = AimDouble();
  return Take(sighting_.position, DirDoubleLineSight);
}

bool ShotSearch::AcceptsChain(const Lanes& lanes) {
  if (!HasOneOf(kChainCounts, lanes)) return false;
  MoveCandidateOffPieces();
  const std::optional<Vec2> DirThreeLineSight =
      LineOFSightThreeTarget(table_.gauge, sighting_, mStrikerPosition);
  return Take(sighting_.position, DirThreeLineSight);
}

bool ShotSearch::AcceptFullHit() {
  // The force is still measured from the spot that was judged.
  const Vec2 judged = sighting_.position;
  MoveCandidateOffPieces();
  return Take(judged, sighting_.direction);
}

std::optional<Vec2> ShotSearch::AimDouble() {
  if (!IsTop(mTargetPocket)) MoveCandidateOffPieces();
  return LineOFSightDoubleTarget(table_.gauge, sighting_);
}

void ShotSearch::MoveCandidateOffPieces() {
  if (!m_Bot.IsOverlappingToCarromMenAI()) return;
  position = m_Bot.ShiftBotPositionIfColliding();
  sighting_.position = *position;
  sighting_.direction = Towards(*position, mHittingPoint);
}

}  // namespace carrom
