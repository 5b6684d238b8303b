// Where the pieces of a Lucky Shot lie.
#pragma once

#include <vector>

#include "engine/storage/json.h"
#include "shell/prelude.h"

namespace carrom {

/// One layout, in the units of the board and from the centre of its surface.
struct PuckPos {
  static constexpr std::size_t kFewestPucks = 2;
  static constexpr std::size_t kMostPucks = 6;

  int circleNo = 0;         ///< The target, and the place of its pocket in the board's list.
  std::vector<Vec2> pucks;  ///< The white pieces.
  Vec2 QueenPos;
  Vec2 StrikerPos;  ///< On player 1's baseline.
};

/// The table `data/LuckyShot.json`. Its layouts are played in turn, and the store remembers whose turn it is.
struct LuckyShotLayouts {
  LuckyShotLayouts() : LuckyShotLayouts(LoadData("LuckyShot")) {}
  explicit LuckyShotLayouts(const Json& table);

  /// The one whose turn it is; the first when the stored place lies past the end.
  const PuckPos& Current() const;
  /// Makes it the next one's turn, and after the last the first's.
  void Advance() const;

  std::vector<PuckPos> AllPuckPos;
};

}  // namespace carrom
