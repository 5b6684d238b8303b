// Random play: what a child, a pocket and a flaky phone do to the game, with a check after every action.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "drive/driver.h"

namespace carrom {

struct MonkeyOptions {
  std::uint64_t actions = 1000;
  /// One chance in this many, after each action, of checking that the screen has a way home.
  int probe_odds = 150;
};

/// What a run did, and what went wrong. An action that the game refused (a `DriveError`) is no fault.
struct MonkeyReport {
  std::map<std::string, std::uint64_t> actions;  ///< By kind.
  std::map<std::string, std::uint64_t> scenes;   ///< Actions taken in each scene.
  std::uint64_t refused = 0;
  std::uint64_t quits =
      0;  ///< The game ended by itself (the player confirmed leaving) and was started again.
  std::uint64_t probes = 0;
  int most_steps_home = 0;
  std::optional<std::string> fault;  ///< The first; the run stops at it.
};

/// The checks made after every action, and the way home. A fault is returned as a sentence.
class Monkey {
 public:
  Monkey(Driver& driver, std::uint64_t seed) : driver_(driver), random_(seed) {}

  /// Runs until `options.actions` are done or a fault is found, calling `after_each` after every action.
  MonkeyReport Run(
      const MonkeyOptions& options, const std::function<void()>& after_each = [] {});
  /// The last actions, oldest first, to replay a fault by hand.
  const std::vector<std::string>& Trail() const { return trail_; }

 private:
  /// One action, its checks, and now and then the way home.
  void Step(const MonkeyOptions& options);
  /// Does one random action; returns its kind.
  std::string Act();
  std::optional<std::string> Check();
  /// Presses back and taps homeward controls until the home scene shows; the steps it took, or none.
  std::optional<int> FindWayHome();
  void Remember(std::string what);

  // The actions, each a few frames or a bounded wait.
  void TapControl();
  void TapPoint();
  void DoubleTap();
  void DragAnywhere();
  void PullStriker();
  void WaitAWhile();
  void JumpClock();
  void Nap();
  void Restart();
  void TypeSomething();

  Vec2 AnyPoint();
  double Uniform(double low, double high) { return std::uniform_real_distribution(low, high)(random_); }
  bool Chance(double odds) { return Uniform(0, 1) < odds; }

  Driver& driver_;
  std::mt19937_64 random_;
  bool online_ = true;
  std::vector<std::string> trail_;
  MonkeyReport report_;
};

}  // namespace carrom
