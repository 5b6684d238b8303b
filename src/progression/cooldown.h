// Waits that go by the device's clock, and so run down while the game is closed too.
#pragma once

#include "shell/data/key_types.h"

namespace carrom {

/// A wait of `seconds`, kept in the store.
struct Cooldown {
  FlagKey running;
  TimeKey since;
  int seconds;

  void Start() const;
  /// Between 0 and `seconds`: a clock put back leaves at most the whole wait. 0 once it has run out, and from
  /// then on whatever the clock does.
  int SecondsLeft() const;
};

}  // namespace carrom
