#include "bot/shot_force.h"

#include <initializer_list>
#include <limits>

namespace carrom {
namespace {

/// The distance from the striker to the pocket that calls for a force of 1.
constexpr float kFullForceDistance = 10;
/// A straight shot that comes out longer than this, on a board at full scale, is eased.
constexpr float kLongStraightShot = 5;
constexpr float kLongStraightEasing = 0.9f;

/// For a piece that has less than `below` to run, the share of the striker's distance that is added to it.
struct Band {
  float below;
  float extra;
};
using Bands = std::initializer_list<Band>;

constexpr float kAny = std::numeric_limits<float>::infinity();
// clang-format off
constexpr Bands kStraight     = {{0.5f, -1 / 3.5f}, {1, -1 / 5.f}, {kAny, 0}};
constexpr Bands kTwoPieces    = {{1, 0},            {kAny, 1 / 5.f}};
constexpr Bands kThreePieces  = {{1, 1 / 5.f},      {kAny, 1 / 10.f}};
constexpr Bands kTwoObjectCut = {{1.5f, 1 / 10.f},  {kAny, 1 / 2.f}};
constexpr Bands kHard         = {{1, 1 / 10.f},     {kAny, 1 / 2.f}};
constexpr Bands kBreak        = {{kAny, 1 / 2.f}};
constexpr Bands kCutBack      = {{0.5f, 1 / 4.f},   {kAny, 1 / 2.5f}};
constexpr Bands kCutAlongTop  = {{kAny, 0}};
constexpr Bands kCutDown      = {{0.5f, 0},         {1, 1 / 5.f},  {2, 1 / 3.5f}, {kAny, 1 / 2.f}};
// clang-format on

Bands BandsFor(const ShotFlags& flags, const ShotLayout& layout) {
  if (flags.DoubleBotLineOfSight) return kTwoPieces;
  if (flags.TripleLineOfSight) return kStraight;
  if (flags.ThreeBotLineOfSight) return kThreePieces;
  if (flags.Singleincrease) return kTwoPieces;
  if (flags.doubleincrease) return kTwoObjectCut;
  if (flags.MiddleFullPower) return kHard;
  if (flags.MiddleFullCenter) return kBreak;
  if (!IsTop(layout.corner)) return kCutDown;
  return layout.piece.y < layout.striker.y ? kCutBack : kCutAlongTop;
}

}  // namespace

float ShotForce(const ShotFlags& flags, const ShotLayout& layout, float HexaScale) {
  const float run = Distance(layout.piece, layout.pocket);
  const Bands bands = BandsFor(flags, layout);
  const Band& band = *std::ranges::find_if(bands, [run](const Band& each) { return run < each.below; });

  float reach = Distance(layout.striker, layout.pocket) * (1 + band.extra);
  const bool straight = flags.TripleLineOfSight && !flags.DoubleBotLineOfSight;
  if (straight && reach > kLongStraightShot * HexaScale) reach *= kLongStraightEasing;
  return reach / kFullForceDistance;
}

}  // namespace carrom
