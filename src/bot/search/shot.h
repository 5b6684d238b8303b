// What the search hands to the turn driver.
#pragma once

#include <string_view>

#include "shell/prelude.h"

namespace carrom {

/// The kinds of shot, in the order in which the search tries them.
enum class Rung {
  kStraightPass,
  kGhostBall,
  kBreak,
  kInLinePass,
  kQueenFirst,
  kOneObject,
  kDoublePass,
  kTwoObject,
  kChainPass,
  kWhiteBlocker,
  kLastResort,
};
inline constexpr int kRungCount = static_cast<int>(Rung::kLastResort) + 1;

/// For reports: "straight_pass", "ghost_ball" and so on.
std::string_view NameOf(Rung rung);

/// The pockets in the board's order, "Pocket1" to "Pocket4". The computer shoots from the top.
enum class Corner { kBottomRight, kTopRight, kTopLeft, kBottomLeft };

constexpr bool IsTop(Corner corner) { return corner == Corner::kTopRight || corner == Corner::kTopLeft; }

/// What a rung says about the force that its shot needs.
struct ShotFlags {
  bool doubleincrease = false;
  bool Singleincrease = false;
  bool MiddleFullPower = false;
  bool MiddleFullCenter = false;
  bool TripleLineOfSight = false;
  bool DoubleBotLineOfSight = false;
  bool ThreeBotLineOfSight = false;
};

/// The places from which the force is worked out.
struct ShotLayout {
  Vec2 striker;
  Vec2 piece;
  Vec2 pocket;
  Corner corner{};
};

struct BotShot {
  Rung rung{};
  Vec2 position;   ///< Where on its baseline the striker is to stand.
  Vec2 direction;  ///< At unit length.
  ShotFlags flags;
  ShotLayout layout;
};

}  // namespace carrom
