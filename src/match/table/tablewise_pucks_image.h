// The pictures that stand for each side's pieces on the screens around the board.
#pragma once

#include <vector>

#include "shell/prelude.h"

namespace carrom {

struct TablePucksData {
  int _TableId = 0;
  Picture _Black = nullptr;
  Picture _White = nullptr;
  Picture _Queen = nullptr;
  int black_set = 0;  ///< The number of the puck set that `_Black` shows.
};

/// Every table starts with puck set 0 on both sides; a change holds for all tables until the next.
class TablewisePucksImage {
 public:
  TablewisePucksImage();

  /// A record of zeros when no table has that id.
  TablePucksData GetData(int tableId) const;
  /// Player 1's men and the queen take puck set `Value`.
  void SetSpriteSelect(int Value);
  /// Player 2's men take puck set `Value`.
  void SetSpriteSelectAiBot(int Value);

 private:
  std::vector<TablePucksData> _Data;
};

}  // namespace carrom
