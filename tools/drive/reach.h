// Where a finger must go to touch a control.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/control.h"
#include "shell/prelude.h"

namespace carrom {

struct ReachableControl {
  std::string name;
  Vec2 position;  ///< A pixel at which a touch begins on it.
};

/// The controls on the stage at one moment. A control's name is its node's.
class Reach {
 public:
  explicit Reach(Stage& stage) : stage_(stage), controls_(BackToFront<Control>(stage)) {}

  /// Those that a tap would work, from back to front; only those of `name` if one is given.
  std::vector<ReachableControl> Tappable(std::string_view name = {}) const;
  /// Where to touch a control of that name: one that a tap would work before one that is disabled.
  std::optional<Vec2> SpotOn(std::string_view name) const;
  /// Why there is no such spot, as the end of a sentence: "is hidden".
  std::string WhyNot(std::string_view name) const;

 private:
  std::optional<Vec2> SpotOn(const Placed<Control>& control) const;

  Stage& stage_;
  std::vector<Placed<Control>> controls_;
};

}  // namespace carrom
