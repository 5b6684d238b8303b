// The power in progress and its points, on the equipment screen and on the chest screen.
#pragma once

#include "progression/equipment/power_points.h"
#include "shell/ui/kit.h"

namespace carrom {

/// Its node may be hidden at any time: the count goes on unseen.
class PowerPanel final : public Component {
 public:
  static constexpr float kCountSeconds = 2;

  struct View {
    Handle<Image> icon;
    Handle<Label> number;
    Handle<Label> caption;
    kit::BarView bar;
    Handle<Image> target;
    Handle<Animator> animator;  ///< Has the clip "Unlock".
  };

  explicit PowerPanel(View view) : view_(std::move(view)) {}

  /// The bar has stopped, the achievements have been told, and the panel shows the power now in progress.
  Event<> Counted;

  /// Where the power icons fly to.
  Image& target() const { return *view_.target; }
  bool IsCounting() const { return counting_.IsRunning(); }

  /// Shows the power in progress; when there is none it stays as it is.
  void Refresh();
  /// Shows the power of `grant` as it was before the points.
  void ShowBefore(const PowerGrant& grant);
  /// Counts the points of `grant` up, in place of any count that is under way.
  void Count(const PowerGrant& grant);

 private:
  void Draw(Item power, Progress progress) const;
  void FinishCount(bool unlocked);

  View view_;
  TaskHandle counting_;
};

/// Runs the banner checks and the achievements that unlocks count towards. A `PowerPanel` does
/// it when its bar stops; call it for a grant that no panel shows.
void AnnounceEquipmentGoals();

}  // namespace carrom
