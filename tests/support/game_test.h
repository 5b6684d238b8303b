// The whole game, played as a player would.
#pragma once

#include <gmock/gmock.h>

#include "drive/driver.h"

namespace carrom {

/// A new player's game at the home screen, on a data folder of its own. All of `Driver` is at hand: `Tap`,
/// `Wait`, `Sees`, `Restart` and the rest. What a player could not do ends the test with the driver's error.
class GameTest : public testing::Test, public Driver {
 protected:
  using Driver::Driver;

  /// Taps the control as soon as it can be reached, and lets what that sets moving come to rest.
  void Press(std::string_view name) {
    constexpr double kTransitionSeconds = 0.5;
    constexpr double kLongestDelay = 10;
    if (WaitAtMost(kLongestDelay, [&] { return CanTap(name); })) Wait(kTransitionSeconds);
    Tap(name);
    Wait(kTransitionSeconds);
  }

  /// Starts again from the data folder as it is at this moment, as after a `kill -9`.
  void CrashAndRestart() {
    const TempFolder snapshot;
    std::filesystem::copy(options().data, snapshot.path());
    Stop();
    std::filesystem::remove_all(options().data);
    std::filesystem::copy(snapshot.path(), options().data);
    Restart();
  }

 private:
  void TearDown() override {
    if (!HasFailure() || !IsRunning()) return;
    std::vector<std::string> controls;
    for (const ReachableControl& control : Controls()) controls.push_back(control.name);
    std::cout << "At the end, " << SceneName() << " shows " << testing::PrintToString(Texts())
              << "\nand offers " << testing::PrintToString(controls) << '\n';
  }
};

}  // namespace carrom
