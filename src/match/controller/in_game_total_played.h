// The count of games played.
#pragma once

#include "match/controller/game_manager.h"

namespace carrom {

/// Counts the match of its scene when it starts.
class InGameTotalPlayed final : public Component {
 private:
  void OnStart() override { Match().SetInGameAnalyticsRef(); }
};

}  // namespace carrom
