// Vibration.
#pragma once

namespace carrom {

/// Each does nothing while the player has vibration switched off.
struct CustomVibration {
  /// For 100 ms.
  static void Single();
  /// For 50 ms.
  static void SingleShortWeak();
};

}  // namespace carrom
