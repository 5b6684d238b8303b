/*
 * Builds the discs from shared parts: a look of face and glaze, a halo, and the physics with a
 * shadow. AddPiece combines them into a man of a given kind and value, and AddShimmer can add a
 * second glow to a finished one. Sizes are in the disc's own units, before its node is scaled.
 */
#include "scenes/match/discs.h"

#include "match/decorations/drop_shadow.h"
#include "match/decorations/shimmer_effect.h"
#include "shell/ui/theme.h"

namespace carrom {
namespace {

// The widths of the pictures, in diameters of their disc.
constexpr float kFaceWidth = 1.04f;
constexpr float kHaloWidth = 1.6f;

// AddPiece scales the node by kManScale, so the radius is divided by it beforehand and comes out
// on the board as measure::kManRadius.
constexpr float kManRadius = measure::kManRadius / measure::kManScale;

}  // namespace

// Face and glaze hang under one node, so the look can be moved or scaled as a whole without
// touching the body. Only the face is returned as a sprite, since the glaze is the same for every
// disc.
DiscLook AddDiscLook(Node& parent, float diameter, Picture face) {
  Node& look = parent.AddChild("Look");
  Sprite& sprite = look.AddChild("Face").Add<Sprite>(face, diameter * kFaceWidth);
  look.AddChild("Glaze").Add<Sprite>(LoadPicture("Pieces/Glaze"), diameter * kFaceWidth);
  return {look, sprite};
}

Sprite& AddHalo(Node& parent, float diameter, Color color) {
  Node& node = parent.AddChild("Halo");
  node.order = depth::kHalo;
  // The picture is wider than the diameter asked for: the queen's halo of 2.4 radii gets a picture
  // 2.4 * 1.6 = 3.84 radii wide.
  auto& halo = node.Add<Sprite>(LoadPicture("Pieces/Highlight"), diameter * kHaloWidth);
  halo.color = color;
  return halo;
}

// Swells by 14 per cent and shrinks back, once a second. It drives the node's scale, so nothing
// else should animate that.
void Throb(Node& node) {
  node.Add<PlayWhileShown>([&node] {
    return tween::Scale(node, 1.14f, 0.5f, Ease::kInOutSine)
        .Then(tween::Scale(node, 1, 0.5f, Ease::kInOutSine))
        .Looped();
  });
}

// Collider, shadow and pictures all follow from the one radius. The view comes back without a
// glow, which the caller may add.
CarromMen::View MakeDisc(Node& node, float radius, float mass, Picture face) {
  constexpr Vec2 kShadowInRadii{0.16f, -0.32f};
  node.Add<Body>(mass, measure::kManDrag);
  node.Add<Collider>(Shape::Circle(radius)).restitution = measure::kDiscRestitution;
  auto& shadow = node.Add<DropShadow>(2 * radius, kShadowInRadii * radius);
  const DiscLook disc = AddDiscLook(node, 2 * radius, face);
  return {.look = disc.look, .spriteMrenderer = disc.face, .shadow = shadow};
}

CarromMen& AddPiece(Node& parent, std::string name, Vec2 place, CarromMenType kind, int value, Picture face) {
  Node& node = parent.AddChild(std::move(name), at::Point(place));
  node.tag = tag::kCarromMen;
  node.layer = layer::Of(kind);
  node.order = depth::kPiece;
  node.SetScale(measure::kManScale);

  CarromMen::View view = MakeDisc(node, kManRadius, measure::kManMass, face);
  // Only the queen has a glow, hidden at first. For the other kinds the handle stays empty and
  // must be tested before use.
  if (kind == CarromMenType::QUEEN) {
    view.m_GlowObject = AddHalo(node, 2.4f * kManRadius, theme::kAlert);
    view.m_GlowObject->node().Hide();
    Throb(view.m_GlowObject->node());
  }
  // Comes last, because the component is handed the view and the glow has to be in it by then.
  return node.Add<CarromMen>(kind, value, view);
}

void AddShimmer(CarromMen& man) {
  constexpr Color kShimmer = Color::Hex(0x2FD060);
  constexpr float kFadeSeconds = 0.15f;
  Node& halo = AddHalo(man.node(), 2.3f * kManRadius, kShimmer).node();
  // The halo is switched off by its opacity instead of being hidden, so that its fading out can be
  // seen.
  halo.opacity = 0;
  auto& animator = halo.Add<Animator>().DefineFlag(
      "In",
      [&halo] {
        // While the flag is set, the glow swings between full and 0.35 and never goes dark; the
        // second animation takes it down to 0.
        return tween::Fade(halo, 1, 0.5f, Ease::kInOutSine)
            .Then(tween::Fade(halo, 0.35f, 0.7f, Ease::kInOutSine))
            .Looped();
      },
      [&halo] { return tween::Fade(halo, 0, kFadeSeconds); });
  man.node().Add<ShimmerEffect>(man, animator);
}

}  // namespace carrom
