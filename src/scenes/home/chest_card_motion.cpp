/*
 * Makes the motions of a card from the chest, from its leap out to its place in the summary, and
 * the flight of pieces from one node to another. The root carries place, tilt and overall size,
 * while the turn node carries the flip and the pulse, so these can be combined. Leap and
 * GrowInSummary set a full starting pose; PutAway and Celebrate go on from wherever the card is.
 */
#include "scenes/home/chest_card_motion.h"

#include "shell/audio/audio_ref.h"
#include "shell/ui/flourishes.h"

namespace carrom::card_motion {
namespace {

/// Where a card stands when it has been revealed, and how large.
constexpr Vec2 kStage{0, -150};
constexpr float kStageScale = 1.5f;

/// Whatever the last motion has left is undone.
void Pose(const Parts& card, float scale, bool face_up) {
  // Undoes the fade of PutAway but not its hiding of the root, which this function does not show
  // again.
  card.root.SetScale(scale);
  card.root.rotation = 0;
  card.root.opacity = 1;
  card.turn.SetScale(1);
  card.face.SetActive(face_up);
  card.back.SetActive(!face_up);
  card.white.opacity = 0;
  card.halo.SetScale(0);
  card.sparks.Hide();
}

Tween Flash(const Parts& card) {
  const auto light = [card] {
    card.white.opacity = 0.9f;
    card.sparks.Hide();
    card.sparks.Show();
  };
  return tween::Call(light).Then(tween::Fade(card.white, 0, 0.3f));
}

Tween Leap(const Parts& card, const Node& chest) {
  constexpr float kSeconds = 0.28f;
  // The pose is taken when the tween is made, not when it plays. It also zeroes the rotation, so
  // the tilt has to be set after it.
  Pose(card, 0.25f, false);
  card.root.SetWorldPosition(chest.WorldPosition());
  card.root.rotation = -24;
  return tween::Move(card.root, kStage, kSeconds, Ease::kOutCubic)
      .With(tween::Scale(card.root, kStageScale, kSeconds, Ease::kOutCubic))
      .With(tween::Rotate(card.root, 0, kSeconds));
}

Tween TurnOver(const Parts& card, float halo_scale) {
  // The card is squeezed to 2% of its width, and back and face change places at that moment, when
  // the swap can hardly be seen.
  return tween::Scale(card.turn, {0.02f, 1.08f}, 0.09f, Ease::kInQuad)
      .Then([card] {
        card.back.Hide();
        card.face.Show();
      })
      .Then(tween::Scale(card.turn, 1, 0.22f, Ease::kOutBack))
      .With(tween::Scale(card.halo, halo_scale, 0.4f))
      .With(Flash(card));
}

/// One piece's arc, on which it grows from nothing and shrinks again.
Tween Hop(Node& piece, const Node& from, const Node& to, float aside) {
  constexpr float kHeight = 90;
  const auto place = [&piece, &from, &to, aside](float t) {
    // Rises from 0 to 1 at half time and falls back to 0. Tripled and capped below, it keeps the
    // piece at full size from about t = 0.11 to 0.89.
    const float arc = Direction(180 * t).y;
    // Both ends are read anew at every step, so the piece follows them if they move. The sideways
    // and upward offset comes second, since setting the world position would wipe it out.
    piece.SetWorldPosition(Lerp(from.WorldPosition(), to.WorldPosition(), Eased(Ease::kInQuad, t)));
    piece.SetPosition(piece.position() + Vec2{aside, -kHeight} * arc);
    // The end is set to exactly 0, because the arc at 180 degrees may miss zero by a rounding
    // error.
    piece.SetScale(t < 1 ? std::min(1.f, 3 * arc) : 0);
    piece.rotation = 2 * aside * t;
  };
  return {0.45f, Ease::kLinear, place};
}

}  // namespace

Tween Reveal(const Parts& card, const Node& chest) { return Leap(card, chest).Then(TurnOver(card, 1)); }

Tween GrandReveal(const Parts& card, const Node& chest) {
  constexpr float kSuspenseSeconds = 0.3f;
  return Leap(card, chest)
      .Then([] { PlaySound("ChestShake"); })
      .Then(kit::Shake(card.root, 4, kSuspenseSeconds))
      .With(tween::Scale(card.halo, 0.9f, kSuspenseSeconds))
      .With(tween::Fade(card.white, 0.5f, kSuspenseSeconds, Ease::kInQuad))
      .Then(TurnOver(card, 1.25f));
}

Tween PutAway(const Parts& card) {
  constexpr float kSeconds = 0.22f;
  constexpr Vec2 kAside{-640, -80};
  return tween::Move(card.root, kStage + kAside, kSeconds)
      .With(tween::Rotate(card.root, -22, kSeconds))
      .With(tween::Scale(card.root, 0.9f, kSeconds))
      .With(tween::Scale(card.halo, 0, kSeconds / 2))
      .With(tween::Fade(card.root, 0, kSeconds, Ease::kInCubic))
      .Then([card] { card.root.Hide(); });
}

Tween GrowInSummary(const Parts& card) {
  Pose(card, 0, true);
  return tween::Scale(card.root, 1, 0.5f, Ease::kOutBack);
}

Tween Celebrate(const Parts& card) {
  // Pulses the turn node and leaves the root's scale alone, so it works at whatever size the card
  // has.
  return Flash(card).With(
      tween::Scale(card.turn, 1.12f, 0.12f).Then(tween::Scale(card.turn, 1, 0.38f, Ease::kOutBack)));
}

Tween Pour(const std::vector<Handle<Node>>& pieces, Node& from, const Node& to) {
  constexpr float kGapSeconds = 0.08f;
  Tween all = Tween().With(tween::Scale(from, 1.25f, 0.1f).Then(tween::Scale(from, 1, 0.3f, Ease::kOutBack)));
  float delay = 0;
  for (const Handle<Node>& piece : pieces) {
    // Pieces set off 0.08 seconds apart, each with its own sideways swing: with five, the last
    // starts at 0.32 and lands at 0.77. With none, just the pulse of the source plays.
    const Tween hop = Hop(*piece, from, to, CosmeticRandom().Float(-110, 10));
    all = all.With(tween::Delay(delay).Then(hop).Then([] { PlaySound("WheelTick"); }));
    delay += kGapSeconds;
  }
  return all;
}

}  // namespace carrom::card_motion
