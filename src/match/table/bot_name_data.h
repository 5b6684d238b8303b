// The people that the computer opponent appears as: assets/data/BotNameData.json.
#pragma once

#include <string>
#include <vector>

#include "shell/prelude.h"

namespace carrom {

struct BotData {
  std::string _Name;
  Picture _Icon = nullptr;
};

struct BotNameData {
  BotNameData();

  /// Any persona but one that wears `players_face`, so that the two sides of a match never look alike.
  const BotData& GetRandomData(Picture players_face) const;

  Picture SelectedOpponentFrame = nullptr;  ///< Of the current opponent; null before the first.
  /// The two faces of pass-and-play.
  Picture SelectedOpponentPlaywithfirenIcon = nullptr;
  Picture SelectedPlayer1Icon = nullptr;
  std::vector<BotData> _BotsData;
};

}  // namespace carrom
