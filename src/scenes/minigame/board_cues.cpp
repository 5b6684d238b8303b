/*
 * Places pixel-sized pictures on a board that is measured in its own units with y up, and builds
 * two animated cues on top of that.
 */
#include "scenes/minigame/board_cues.h"

#include "scenes/match/discs.h"
#include "shell/ui/kit.h"

namespace carrom {

Node& AddDecal(Node& parent, Vec2 place, int order) {
  Node& decal = parent.AddChild("Decal", at::Point(place));
  // The negative y turns the axis over: at 100 pixels to the unit, a child at (0, 50) lies half a
  // unit below `place`.
  decal.scale = Vec2{1, -1} / measure::kPixelsPerUnit;
  decal.order = order;
  return decal;
}

Node& BuildTouchRipples(const Board& board) {
  constexpr float kRippleSeconds = 1.4f;
  Node& ripples = AddDecal(board.striker.node(), {}, depth::kHalo);
  ripples.Hide();
  for (const float head_start : {0.f, 0.5f}) {
    Node& ring = kit::Art(ripples, "UI/Ring", at::Centre(0, 0, 210, 210)).node();
    ring.Add<PlayWhileShown>([&ring, head_start] {
      // The phase runs over exactly one cycle, from 0.5 to 1.5 for the second ring, so its
      // remainder is the same at both ends and the loop does not jump.
      return tween::Number(head_start, head_start + 1, kRippleSeconds,
                           [&ring](float phase) {
                             const float age = std::fmod(phase, 1.f);
                             ring.SetScale(Lerp(0.35f, 1, Eased(Ease::kOutQuad, age)));
                             ring.opacity = 1 - age;
                           })
          .Looped();
    });
  }
  return ripples;
}

Node& BuildPocketMarker(Node& parent, Vec2 place) {
  Node& marker =
      kit::Art(AddDecal(parent, place, depth::kMarking), "LuckyShot/PocketMarker", at::Centre(0, 0, 200, 200))
          .node();
  Throb(marker);
  // The decal is returned, so hiding the result hides the picture, while the throb leaves the
  // decal's own scale alone.
  return *marker.parent();
}

}  // namespace carrom
