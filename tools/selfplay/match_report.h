// A match as JSON lines; README.md in this folder describes them.
#pragma once

#include <chrono>
#include <optional>
#include <ostream>
#include <string>

#include "match/match_types.h"

namespace carrom {

/// The names of the variants in reports and on the command line, in the order of `Variant`.
inline constexpr const char* kVariantNames[] = {"DiscPool", "CarromGame", "FreeStyle"};

/// Reports the match that has just started, shot by shot.
class MatchReport final : public Object {
 public:
  /// With `rungs`, each shot of the computer also says which rung of its ladder it came from.
  explicit MatchReport(std::ostream& out, bool rungs = false);

  /// The match is over, and its last verdict applied.
  void Finish();

 private:
  void OnJudging();
  void ReportShot();

  std::ostream& out_;
  std::chrono::steady_clock::time_point wall_start_ = std::chrono::steady_clock::now();
  double start_;
  double turn_start_;
  double timer_stop_ = 0;
  double end_ = 0;
  WinType win_type_ = WinType::Normal;
  std::string rung_;                   ///< The field for the shot under way; empty for none.
  std::optional<std::string> judged_;  ///< What is known of a shot before its verdict.
};

}  // namespace carrom
