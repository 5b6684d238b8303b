// The verdict on one shot, in each of the three variants.
#pragma once

#include <string>

#include "match/rules/player.h"

namespace carrom {

/// All that a verdict rests on. The stacks are as they were before the shot.
struct Shot {
  const Player& player;
  const Player& opponent;
  Pieces potted;  ///< In potting order, the striker too.
  bool cover_pending = false;
  int player_total = 0;  ///< How many men of each side's colour were laid out.
  int opponent_total = 0;
  int men_on_board = 0;  ///< "Free Style": how many are left.
};

struct RuleResponse {
  bool pIsPenalty = false;  ///< The striker was potted: a piece of the shooter's stack goes back.
  bool pIsTurnChange = false;
  bool pIsCoverRequired = false;  ///< The queen was potted alone; the next shot must cover her.
  bool pIsQueenCovered = false;
  /// A foul: a last man went down ahead of the queen. The shot's pieces go back, and one more.
  bool pPlayerLostOnInvalidShot = false;
  Pieces _PlayerPucks;    ///< To credit to the shooter.
  Pieces _OpponentPucks;  ///< To credit to the other side.
  Pieces _PucksToReset;   ///< To put back on the board.
  /// "Disc Pool": the queen was potted before any man of the shooter's, which is a foul without a penalty.
  bool queen_too_early = false;

  /// For the log.
  std::string ToString() const;
};

struct GameRule {
  /// "Disc Pool".
  static RuleResponse ValidateRule(const Shot& shot);
  /// "Carrom Game".
  static RuleResponse ValidateRulePlayCarrom(const Shot& shot);
  /// "Free Style".
  static RuleResponse ValidateRulePlayPoint(const Shot& shot);

  static RuleResponse Validate(Variant variant, const Shot& shot);
};

}  // namespace carrom
