// The whole game on scripted services.
#pragma once

#include "support/game_test.h"
#include "support/scripted_platform.h"

namespace carrom {

class ScriptedGameTest : public GameTest {
 protected:
  ScriptedGameTest() {
    options().prepare = [this] { outside.emplace(); };
    Restart();
  }

  /// Made anew at every start.
  std::optional<platform::ScriptedPlatform> outside;
};

}  // namespace carrom
