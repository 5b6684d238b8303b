// How a monkey spreads its attention over the game's scenes: the actions spent in each, the one that has
// fallen behind, and the ways to it from the home screen.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>

namespace carrom {

/// A way from the home screen into a scene, or to a treat on it: controls to tap, in order, passing through
/// `through` on the way.
struct WayIn {
  std::string_view scene;  ///< Empty for a treat.
  std::array<std::string_view, 2> taps;
  std::string_view through;  ///< A scene that the way crosses, or empty.
};

/// The actions spent in each scene, and where a player who has seen enough of one would go next.
class Attention {
 public:
  /// The game's scenes, each counted from the start at 0.
  Attention();

  void Count(const std::string& scene) { ++actions_[scene]; }
  const std::map<std::string, std::uint64_t>& actions() const { return actions_; }
  /// The scene with the fewest actions among those not shut, once `here` has had clearly more than that one;
  /// none while `here` is where attention is owed.
  std::optional<std::string> Behind(const std::string& here) const;
  /// The least visited scene, shut or not, and its share of all actions, in percent.
  std::pair<std::string, double> Least() const;
  /// Leaves `scene` out of `Behind` until `OpenAll`: its ways in open nothing for now.
  void Shut(std::string_view scene) { shut_.emplace(scene); }
  void OpenAll() { shut_.clear(); }
  /// One of the ways into `scene`, at random.
  static const WayIn& AnyWayInto(std::string_view scene, std::mt19937_64& random);
  /// `way`, or another way into its scene, or to its treat, when none of `way`'s controls is on offer and one
  /// of that way's is: the Lucky Shot's popup offers its free entry or its paid one, the wheel its free spin
  /// or its video.
  static const WayIn& WayOnOffer(const WayIn& way,
                                 const std::function<bool(std::string_view control)>& on_offer);
  /// A way to one of the home screen's treats that are on offer, the wheel or a chest, at random; none when
  /// none is.
  static const WayIn* AnyTreat(const std::function<bool(std::string_view control)>& on_offer,
                               std::mt19937_64& random);

 private:
  std::uint64_t Total() const;
  /// The scene with the fewest actions, the first of them in the game's order, among all or the open ones.
  std::string_view Fewest(bool open_only) const;

  std::map<std::string, std::uint64_t> actions_;
  std::set<std::string, std::less<>> shut_;
};

}  // namespace carrom
