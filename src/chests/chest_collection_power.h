// The panel that drops into the ceremony to show the power points that a card has earned.
#pragma once

#include <deque>

#include "progression/equipment/power_panel.h"

namespace carrom {

/// Shows grants one after another. The points are stored already, so it may be cut short at any time.
class ChestCollectionPower final : public Component {
 public:
  struct View {
    Handle<Node> root;
    Handle<PowerPanel> panel;
    Handle<Animator> animator;  ///< Has the clips "In", a second long, and "Out", which hides the root.
  };

  explicit ChestCollectionPower(View view) : view_(std::move(view)) {}

  /// Flies the points of `grant` to the panel from `source`, and counts them up.
  void ChestPowerUnlockPowerPointValue(const PowerGrant& grant, Vec2 source);
  /// Hides the panel and drops whatever it has yet to show.
  void Dismiss();

 private:
  struct Showing {
    PowerGrant grant;
    Vec2 source;
  };

  Routine ShowWaiting();

  View view_;
  std::deque<Showing> waiting_;
  TaskHandle showing_;
};

}  // namespace carrom
