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

  const BotData& GetRandomData() const { return Random().Pick(_BotsData); }

  Picture SelectedOpponentFrame = nullptr;  ///< Of the current opponent; null before the first.
  /// The two faces of pass-and-play.
  Picture SelectedOpponentPlaywithfirenIcon = nullptr;
  Picture SelectedPlayer1Icon = nullptr;
  std::vector<BotData> _BotsData;
};

}  // namespace carrom
