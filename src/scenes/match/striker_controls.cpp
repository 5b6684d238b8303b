/*
 * Builds the pieces a player shoots with and stores handles to them in the board geometry. The
 * sliders come first because the striker is handed both of their handles. Most parts hang below
 * the board and inherit its scale, but the dotted lines hang directly below the world, so their
 * lengths are multiplied by HexaScale by hand. Parts that are not wanted at the start are built at
 * once and left hidden, to be shown later through the stored handles.
 */
#include "scenes/match/striker_controls.h"

#include "match/controller/game_manager.h"
#include "match/decorations/rotators.h"
#include "match/striker/striker.h"
#include "match/striker/striker_drag.h"
#include "scenes/match/discs.h"
#include "shell/ui/theme.h"

namespace carrom {
namespace {

constexpr float kDiameter = 2 * measure::kStrikerRadius;

/// A length in the units of the board, from one in design pixels.
constexpr float Pixels(float pixels) { return pixels / measure::kPixelsPerUnit; }

/// Returns its handle.
Node& BuildSlider(Node& controls, Turn turn, BoardGeometry::Side& side) {
  constexpr float kHandleDiameter = Pixels(120);
  const bool near = turn == Turn::PLAYER_1;
  // Here y runs up, so player 1's slider lies 660 design pixels below the centre of the board and
  // player 2's lies 602 above it.
  Node& slider =
      controls.AddChild(near ? "Slider" : "SliderP2", at::Point({0, near ? Pixels(-660) : Pixels(602)}));
  slider.order = depth::kSlider;
  auto& track = slider.Add<Sprite>(LoadPicture("Match/SliderTrack"), Pixels(700));

  Node& handle = slider.AddChild(near ? "SliderHandle" : "SliderHandleP2");
  handle.tag = near ? tag::kSliderHandle : tag::kSliderHandleP2;
  // The area is larger than the 120-pixel handle: a touch counts up to 60 pixels beyond its left
  // or right edge, but only 10 above or below it.
  handle.Add<Collider>(Shape::Box({Pixels(240), Pixels(140)}), Collider::Role::kArea);
  handle.AddChild("Shadow", at::Point({Pixels(4), Pixels(-10)}))
      .Add<Sprite>(LoadPicture("Pieces/Shadow"), kHandleDiameter * 1.6f)
      .color = kBlack.WithAlpha(0.6f);
  // The side and the drag component below share this one sprite, so a picture set through the side
  // also changes the one being dragged.
  side.slider_striker = AddDiscLook(handle, kHandleDiameter).face;

  const StrikerDrag::View view{side.slider_striker, {track}};
  if (near) {
    handle.Add<StrikerDrag>(view);
  } else {
    handle.Add<StrikerDragP2>(view);
  }
  // The handle must stay a direct child of the slider, since BuildStrikerControls finds player 2's
  // slider through the handle's parent.
  return handle;
}

// Starts hidden and without a picture, so it needs a picture before it is shown.
Sprite& BuildExtraStriker(Node& surface) {
  Node& extra = surface.AddChild("ExtraStriker");
  extra.order = depth::kOverBoard;
  extra.Hide();
  return extra.Add<Sprite>(nullptr, kDiameter * 1.04f);
}

// The line is a child of the world and takes nothing from the board's scale. Callers must scale
// Size, Delta and any start offset themselves.
DottedLine& BuildDottedLine(std::string name, const DottedLine::Style& style) {
  Node& line = Scene().world().AddChild(std::move(name));
  line.order = depth::kAim;
  return line.Add<DottedLine>(style);
}

SlingShot::View BuildPullPreview(Node& striker) {
  const float scale = Match().HexaScale;
  // A pull is measured in the world, so this undoes the board's scale.
  Node& preview = striker.AddChild("Pull");
  // With a board scale of 0.8 this is 1.25, and the product is 1, so lengths below the preview are
  // world lengths.
  preview.SetScale(1 / scale);

  Node& area = preview.AddChild("Area");
  area.order = depth::kPullArea;
  area.Add<Sprite>(LoadPicture("Match/AimRing"), 2 * 320.f / 300);

  // The picture sits 0.6 from this node's origin, so turning the node swings the picture round the
  // striker instead of spinning it in place.
  Node& arrow = preview.AddChild("Arrow");
  arrow.order = depth::kArrow;
  return {
      .m_AreaCovered = area,
      .m_ArrowOject = arrow,
      .m_ArrowImage =
          arrow.AddChild("Picture", at::Point({0, 0.6f})).Add<Sprite>(LoadPicture("Match/AimArrow"), 0.38f),
      .m_PowerDots = BuildDottedLine("PowerDots", {.Dot = LoadPicture("Match/PullHandle"),
                                                   .Size = Pixels(14) * scale,
                                                   .Delta = Pixels(27) * scale,
                                                   .start_offset = Pixels(22) * scale,
                                                   ._MinSizeFactor = -1.1f}),
      .m_PowerGradient = {
          {Color::Hex(0x6BE03C), Color::Hex(0xFFD933), Color::Hex(0xFF8A1E), Color::Hex(0xFF2E4C)}}};
}

Sprite& BuildGlow(Node& striker) {
  // At rest it is scaled by 1.6, and then reaches a little over a radius beyond the striker.
  constexpr float kWidth = 0.52f;
  Node& glow = striker.AddChild("Glow");
  glow.order = depth::kHalo;
  glow.Add<Rotate>(-40.f);
  return glow.Add<Sprite>(nullptr, kWidth);
}

// The striker's view has to be complete, glow included, before the Striker component is added with
// it.
Striker& BuildStriker(Node& surface, std::array<Handle<Node>, 2> slider_handles) {
  constexpr float kTouchRadius = Pixels(72);
  Node& node = surface.AddChild("Striker", at::Point({0, -measure::kBaselineY}));
  // A child with a circle of its own lets the area for touches differ from the disc's physical
  // radius. It carries the same tag and layer as the disc, so a lookup by either treats both as
  // the striker.
  Node& touch_area = node.AddChild("TouchArea");
  touch_area.Add<Collider>(Shape::Circle(kTouchRadius), Collider::Role::kArea);
  node.tag = touch_area.tag = tag::kStriker;
  node.layer = touch_area.layer = layer::kStriker;
  node.order = depth::kStriker;

  CarromMen::View view = MakeDisc(node, measure::kStrikerRadius, measure::kStrikerMass);
  // This has to follow MakeDisc, which gives the node its collider.
  node.Get<Collider>()->role = Collider::Role::kTrigger;
  view.m_GlowObject = BuildGlow(node);

  Node& warning = AddHalo(node, kDiameter * 1.1f, theme::kAlert).node();
  warning.order = depth::kStriker;
  warning.Hide();
  Throb(warning);

  const float scale = Match().HexaScale;
  // Below the world too: at a board scale of 0.5, the 21-pixel step between dots becomes 10.5.
  DottedLine& aim_line = BuildDottedLine("AimLine", {.Dot = LoadPicture("Match/AimDot"),
                                                     .Size = Pixels(17) * scale,
                                                     .Delta = Pixels(21) * scale,
                                                     ._MinSizeFactor = 0.35f});
  auto& striker = node.Add<Striker>(view, Striker::Extras{aim_line, warning, std::move(slider_handles)});
  node.Add<SlingShot>(BuildPullPreview(node));
  return striker;
}

}  // namespace

Node& BuildStrikerControls(Node& surface, Node& controls, BoardGeometry& geometry) {
  Node& near = BuildSlider(controls, Turn::PLAYER_1, geometry.sides[0]);
  Node& far = BuildSlider(controls, Turn::PLAYER_2, geometry.sides[1]);
  // Hiding the slider rather than its handle takes the track away as well.
  geometry.ControllUIP2 = far.parent();
  geometry.ControllUIP2->Hide();
  for (BoardGeometry::Side& side : geometry.sides) side.extra_striker = BuildExtraStriker(surface);
  geometry.striker = BuildStriker(surface, {near, far});
  return near;
}

}  // namespace carrom
