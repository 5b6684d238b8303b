/*
 * Turns the controls on the stage into pixels to touch: a pixel counts for a control only if
 * Input::ControlAt gives back that very control there. A search by name prefers tappable controls
 * and falls back to others that have a free spot, and WhyNot words the reason when there is none.
 * The list of controls and their placements is taken at construction, so a Reach does not follow a
 * stage that moves on.
 */
#include "drive/reach.h"

#include "engine/input/input.h"

namespace carrom {

std::vector<ReachableControl> Reach::Tappable(std::string_view name) const {
  std::vector<ReachableControl> found;
  for (const Placed<Control>& control : controls_) {
    const std::string& own_name = control.component->node().name;
    if (!control.component->IsTappable() || (!name.empty() && own_name != name)) continue;
    if (const auto spot = SpotOn(control)) found.push_back({own_name, *spot});
  }
  return found;
}

std::optional<Vec2> Reach::SpotOn(std::string_view name) const {
  // With several tappable controls of one name, the rearmost wins, as the list runs from back to
  // front.
  if (const auto tappable = Tappable(name); !tappable.empty()) return tappable.front().position;
  for (const Placed<Control>& control : controls_) {
    if (control.component->node().name != name) continue;
    if (const auto spot = SpotOn(control)) return spot;
  }
  return std::nullopt;
}

std::optional<Vec2> Reach::SpotOn(const Placed<Control>& control) const {
  // The middle may be covered, as a scrim's is by its popup.
  constexpr float kTries[] = {0.5f, 0.25f, 0.75f, 0.03f, 0.97f};
  const Rect bounds = control.placement.VisibleBounds();
  if (bounds.IsEmpty()) return std::nullopt;
  for (const float y : kTries) {
    for (const float x : kTries) {
      // Rounded before the test, so that the pixel tested is the pixel returned.
      const Vec2 spot = Rounded(bounds.At({x, y}));
      if (Input::ControlAt(spot, controls_) == control.component) return spot;
    }
  }
  return std::nullopt;
}

std::string Reach::WhyNot(std::string_view name) const {
  for (const auto& [control, placement] : controls_) {
    if (control->node().name != name || placement.VisibleBounds().IsEmpty()) continue;
    // Only the centre is asked about here, and nothing found there reads as off screen.
    const Control* cover = Input::ControlAt(placement.VisibleBounds().Centre(), controls_);
    return cover != nullptr && cover != control ? "is covered by \"" + cover->node().name + '"'
                                                : "is off screen";
  }
  const Node* node = stage_.Find(name);
  if (node == nullptr) return "is not in the scene " + stage_.scene_name();
  const auto* control = node->Get<Control>();
  if (control == nullptr) return "is not a control";
  return control->IsLive() ? "is off screen" : "is hidden";
}

}  // namespace carrom
