// One side of a match.
#pragma once

#include "match/match_types.h"

namespace carrom {

/// What decides whether the queen counts.
struct Scoring {
  Variant variant = Variant::kDiscPool;
  bool cover_pending = false;
};

struct Player {
  Pieces pCarromStack;  ///< What has been credited to it, oldest first.
  int pScore = 0;
  bool pHoldingQueen = false;  ///< It has made good a pending cover.
  CarromMenType _Type = CarromMenType::WHITE;
  bool PlayPointPlayer1 = false;  ///< Tells the sides apart in "Free Style", where both play black.

  Turn side() const { return PlayPointPlayer1 ? Turn::PLAYER_1 : Turn::PLAYER_2; }

  /// Empties it for a new match.
  void Reset();
  void Stack(CarromMen& men, Scoring scoring);
  /// A side that gives up the queen no longer holds her.
  void Remove(const CarromMen& men, Scoring scoring);
  /// The stack's worth. The queen counts only in "Free Style", and not while she awaits her cover.
  int GetScore(Scoring scoring) const;
  /// The piece that a penalty costs, which stays in the stack until it is removed; null when there is none.
  CarromMen* Pop(Variant variant) const;

  /// Null unless she is in the stack, covered or not.
  CarromMen* Queen() const;
  /// The size of the stack without the queen.
  int MenCount() const;
};

}  // namespace carrom
