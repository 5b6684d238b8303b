/*
 * Places nodes to suit the board's scale when they start, and moves a highlight as a pointer
 * enters a trigger.
 */
#include "match/decorations/placers.h"

#include "match/controller/game_manager.h"

namespace carrom {

void Playpointiconshow::OnStart() {
  constexpr std::pair<float, float> kHeightsByScale[] = {
      {1, -3.7f}, {0.9f, -3.6f}, {0.85f, -3.4f}, {0.825f, -3.4f}};
  // A scale not listed leaves the pivot alone; scale 1 gives 1 + 3.7 = 4.7.
  for (const auto& [scale, height] : kHeightsByScale) {
    // The heights count up from the box's lower edge, and a pivot down from its upper one.
    if (scale == Match().HexaScale) node().box.pivot = {0.5f, 1 - height};
  }
}

void CornerAnchor::OnStart() {
  constexpr Vec2 kInset{1.465f, 0.89f};
  constexpr float kTallScreenNudge = 0.1f;
  const float shrink = 1 - Match().HexaScale;
  Vec2 place = Camera::Main->ScreenToWorld({ScreenSize().x, 0}) - kInset;
  // At scale 0.85 this adds 0.25 across and 0.15 up.
  if (shrink != 0) place += {shrink + kTallScreenNudge, shrink};
  node().scale *= Match().HexaScale;
  // Mirroring by the sign of x takes the view to be centred on x = 0.
  node().SetWorldPosition({place.x * side_, place.y});
}

void Ggg::OnTriggerEnter(Collider& other) {
  for (const auto& day : Days) {
    day->children().at(0)->Show();
    day->children().at(1)->SetActive(day == &other.node());
  }
}

}  // namespace carrom
