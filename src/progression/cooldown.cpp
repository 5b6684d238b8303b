/*
 * Keeps a start time and a running flag in the store, and works out the rest of the wait when
 * asked.
 */
#include "progression/cooldown.h"

#include <algorithm>

namespace carrom {

void Cooldown::Start() const {
  since.SetNow();
  running.Set();
}

int Cooldown::SecondsLeft() const {
  if (!running.IsSet()) return 0;
  // If a 60-second wait reads -100 seconds waited, 60 + 100 = 160 is cut to 60.
  const int left = std::min(seconds, seconds - since.SecondsWaited());
  if (left > 0) return left;
  // Clearing the flag here is what keeps a finished wait finished if the clock is later put back.
  running.Clear();
  return 0;
}

}  // namespace carrom
