#include "progression/cooldown.h"

namespace carrom {

void Cooldown::Start() const {
  since.SetNow();
  running.Set();
}

int Cooldown::SecondsLeft() const {
  if (!running.IsSet()) return 0;
  const int left = seconds - since.SecondsSince();
  if (left > 0) return left;
  running.Clear();
  return 0;
}

}  // namespace carrom
