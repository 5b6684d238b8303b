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
#include "monkey/attention.h"
#include "selfplay/scripted_player.h"

namespace carrom {

struct MonkeyOptions {
  std::uint64_t actions = 1000;
  /// One chance in this many, after each action, of checking that the screen has a way home.
  int probe_odds = 150;
  /// The chance, before each action, of heading for the scene that has had the fewest actions
  /// instead, when the present one has had clearly more.
  double steering = 0.5;
  /// A run whose least visited scene has had under this share of the actions, in percent, ends in a fault.
  double spread = 0;
  /// A run that has not reached all that a player meets in a few thousand actions ends in a fault: the
  /// striker pulled on every board, a chest's ceremony, the wheel's spin and the Lucky Shot's prize
  /// collected.
  bool milestones = false;
};

/// What a run did, and what went wrong. An action that the game refused (a `DriveError`) is no fault.
struct MonkeyReport {
  std::map<std::string, std::uint64_t> actions;  ///< By kind.
  std::map<std::string, std::uint64_t> scenes;   ///< Actions taken in each scene.
  /// What a player should meet: pulls of the striker by scene, the chest ceremony, the wheel's spin, the
  /// Lucky Shot's prize collected, a match won, and a restart while one waits for Collect.
  std::map<std::string, std::uint64_t> milestones;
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
  Monkey(Driver& driver, std::uint64_t seed) : driver_(driver), random_(seed), player_(driver, seed) {}

  /// Runs until `options.actions` are done or a fault is found, calling `after_each` after every action.
  MonkeyReport Run(
      const MonkeyOptions& options, const std::function<void()>& after_each = [] {});
  /// The last actions, oldest first, to replay a fault by hand.
  const std::vector<std::string>& Trail() const { return trail_; }

 private:
  /// The player's milestones that the run has not reached, as a fault; none when all were.
  std::optional<std::string> Unreached() const;
  /// One action, its checks, and now and then the way home.
  void Step(const MonkeyOptions& options);
  /// Steers towards a scene, plays the turn to win, or else does a random action; returns its kind.
  std::string ChooseAndAct(const MonkeyOptions& options, const std::string& here);
  /// Does one random action; returns its kind.
  std::string Act();
  /// Takes a step towards the scene that has fallen behind, if one has; says whether it did.
  bool Steer(const std::string& here);
  /// Walks the way in from the home screen, a step at a time, until another scene shows or the treat is
  /// reached; takes another way into the scene where the screen offers that one instead, and shuts the scene
  /// for now when none opens.
  void StepIn(const WayIn& first);
  /// Taps the furthest of the way's `controls` that shows, or clears what covers it; says whether the way's
  /// end was tapped.
  bool StepTowards(const WayIn& way, const std::vector<ReachableControl>& controls);
  /// A step out of the present scene, towards home.
  void StepOut();
  /// Taps the control, and counts the milestone that it is.
  void TapOn(const ReachableControl& control);
  /// The same, and gives what it opens a moment to come in.
  void TapAndLook(const ReachableControl& control);
  std::optional<std::string> Check();
  /// A timed wait with more left than its length, or a chest whose price to open now is above that of its
  /// whole wait.
  std::optional<std::string> CheckWaits();
  /// Presses back and taps homeward controls until the home scene shows; the steps it took, or none.
  std::optional<int> FindWayHome();
  void Remember(std::string what);

  // The actions, each a few frames or a bounded wait.
  void TapControl();
  void TapPoint();
  void DoubleTap();
  void DragAnywhere();
  void PullStriker();
  /// The player's own turn against the computer, mostly played to win: the best shot that a player sees.
  /// Says whether it was.
  bool PlayToWin();
  /// Whether a match against the computer is on the screen and not over.
  bool IsPlayingTheComputer();
  /// Counts the matches won since the last action.
  void CountWins();
  void WaitAWhile();
  void JumpClock();
  void Nap();
  /// Puts the game away for `seconds` of the device's clock.
  void PutAway(double seconds);
  void Restart();
  /// Quits and starts again, and checks that nothing that was won is lost on the way.
  void ComeBack();
  /// The coins of a Lucky Shot prize that waits for its Collect button, or 0.
  static int UncollectedPrize();
  void TypeSomething();

  Vec2 AnyPoint();
  /// Where one of the pieces on the board is on the screen, if there is a board.
  std::optional<Vec2> AnyPiece();
  /// Where a player after the Lucky Shot's prize aims, on the screen: the side of the queen that sends her
  /// towards the target's middle. None without a queen on the board.
  std::optional<Vec2> PrizeAim();
  double Uniform(double low, double high) { return std::uniform_real_distribution(low, high)(random_); }
  bool Chance(double odds) { return Uniform(0, 1) < odds; }

  Driver& driver_;
  std::mt19937_64 random_;
  ScriptedPlayer player_;
  bool online_ = true;
  std::vector<std::string> trail_;
  MonkeyReport report_;
  std::optional<std::string> lost_;  ///< Found by `ComeBack`, and reported by the next check.
  Attention attention_;
  /// Where the monkey is heading.
  const WayIn* way_ = nullptr;
  std::optional<int> wins_;  ///< The player's wins when last counted.
};

}  // namespace carrom
