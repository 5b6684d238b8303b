// What must hold throughout a match.
#pragma once

#include <string>

#include "match/match_types.h"

namespace carrom {

/// Watches the match that has just started, and remembers the first thing that goes wrong: a piece off the
/// board, two that rest overlapping, one that is in no place or in two, or a match that does not get on.
class Referee final : public Object {
 public:
  Referee();

  /// Empty while all is well.
  const std::string& failure() const { return failure_; }

 private:
  void Require(bool condition, const char* otherwise);
  void OnFrame();
  void OnJudging();
  void CheckBounds();
  void CheckOverlaps();
  void CheckPlaces();

  std::string failure_;
  double last_judged_;
  int shots_ = 0;
  bool was_aiming_ = true;
};

}  // namespace carrom
