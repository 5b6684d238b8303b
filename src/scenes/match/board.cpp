/*
 * Assembles the board in the stage's world and records its parts in a BoardGeometry, through which
 * other code finds them. Solid cushions, trigger pockets and the baselines hang under the surface,
 * while the pieces and the slider controls have roots of their own at the same spot. Looks that
 * depend on the table, such as the backdrop and the wood, are created without a picture and kept
 * as handles. The striker's controls come last, since they need the surface and the geometry.
 */
#include "scenes/match/board.h"

#include "engine/graphics/particles.h"
#include "match/board/main_camera_view.h"
#include "scenes/match/discs.h"
#include "scenes/match/striker_controls.h"
#include "shell/ui/kit.h"

namespace carrom {
namespace {

// The board is scaled about a point one unit below the surface's centre. That keeps the centre where the
// board puts the pieces' parent, whatever the scale.
constexpr Vec2 kPivot{0, -0.15f};
// Added to the pivot, this gives (0, 0.85) in the world. The pieces' root is put there directly,
// while the surface and the controls get there as children of nodes that stand on the pivot.
constexpr Vec2 kPivotToCentre{0, 1};

void BuildCamera(Node& world, Node& surface) {
  constexpr float kDistance = 5.33f;
  constexpr float kWidestView = 96;
  constexpr float kNarrowestView = 90;  // on a wide screen, any closer would run into the display
  constexpr Vec2 kPlace{0, 0.52f};
  // The same place is given to the node and to player 1's entry in the list of views, so the
  // camera already stands where that view wants it.
  Node& camera = world.AddChild("Main Camera", at::Point(kPlace));
  camera.Add<Camera>(kDistance, kWidestView);
  camera.Add<MainCameraView>(std::vector<MainCameraView::CameraView>{{Turn::PLAYER_1, 0, kPlace}}, surface,
                             kNarrowestView);
}

Image& BuildBackdrop(Node& canvas) {
  Image& backdrop = kit::Art(canvas, "", at::Fill());
  backdrop.fit = Image::Fit::kCover;
  backdrop.node().order = theme::order::kBackdrop;
  return backdrop;
}

// Returns the wood's sprite, which has a width but no picture yet.
Sprite& BuildWoodwork(Node& surface) {
  constexpr float kPictureWidth = 1120 / measure::kPixelsPerUnit;
  // Thick enough for the fastest disc not to pass it in a step, and thin enough to end short of the sliders.
  constexpr float kCushionDepth = 0.3f;
  // Each cushion is longer than the playing side by its depth at both ends, so neighbours overlap
  // in the corners and leave no gap for a disc.
  constexpr float kLength = 2 * (measure::kSurface + kCushionDepth);
  for (const Vec2 side : {Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, -1}}) {
    // Moved out by half its depth, so that the inner face lies exactly on the edge of the surface.
    Node& cushion = surface.AddChild("Cushion", at::Point(side * (measure::kSurface + kCushionDepth / 2)));
    cushion.tag = tag::kCushion;
    const Vec2 size = side.x != 0 ? Vec2{kCushionDepth, kLength} : Vec2{kLength, kCushionDepth};
    cushion.Add<Collider>(Shape::Box(size)).restitution = measure::kCushionRestitution;
  }

  Node& wood = surface.AddChild("Wood");
  wood.tag = tag::kBoard;
  wood.layer = layer::kBoard;
  wood.order = depth::kBoard;
  // Covers the whole frame, cushions and pockets included, and so must not be solid: it takes the
  // area role, where the cushions keep the default one.
  wood.Add<Collider>(Shape::Box({2 * measure::kFrame, 2 * measure::kFrame}), Collider::Role::kArea);
  return wood.Add<Sprite>(nullptr, kPictureWidth);
}

// The glow fits the pocket's mouth and is hidden until someone shows it. Its one animation blinks
// three times, weaker each time, for 3 * (0.15 + 0.5) = 1.95 seconds.
Animator& BuildNet(Node& pocket) {
  Node& net = AddHalo(pocket, 2 * measure::kPocketRadius, theme::kReward).node();
  net.Hide();
  return net.Add<Animator>().Define("NetBlink1", [&net] {
    const auto blink = [&net](float brightness) {
      return tween::Fade(net, brightness, 0.15f).Then(tween::Fade(net, 0, 0.5f, Ease::kInOutSine));
    };
    // Starts from dark even if an earlier run was cut off while the net was lit.
    net.opacity = 0;
    return blink(1).Then(blink(0.7f)).Then(blink(0.4f));
  });
}

// The burst is aimed at the middle of the board. The node is hidden at first and gets shown
// through the pocket's view.
Node& BuildSparks(Node& pocket, Vec2 towards_centre) {
  Node& sparks = pocket.AddChild("Sparks");
  sparks.order = depth::kOverBoard;
  sparks.Hide();
  sparks.Add<Particles>(ParticleStyle{.picture = LoadPicture("UI/Sparkle"),
                                      .burst = 18,
                                      .lifetime = 0.9f,
                                      .size = 0.3f,
                                      .end_scale = 0.2f,
                                      .speed = 2.2f,
                                      .heading = AngleOf(towards_centre),
                                      .spread = 200,
                                      .drag = 2.8f,
                                      .spin = 200,
                                      .colors = {theme::kReward, kWhite, theme::kPaper}});
  return sparks;
}

Pockets& BuildPocket(Node& surface, std::uint8_t index) {
  const Vec2 place = measure::kPockets[index];
  Node& pocket = surface.AddChild("Pocket" + std::to_string(index + 1), at::Point(place));
  pocket.tag = tag::kPocket;
  pocket.Add<Collider>(Shape::Circle(measure::kPocketRadius), Collider::Role::kTrigger);
  // The surface's origin is its centre, so the negated place points from the pocket to the middle:
  // a pocket at (a, b) sends its sparks along (-a, -b).
  const Pockets::View view{BuildNet(pocket), BuildSparks(pocket, -place)};
  // The component keeps the index counted from 0, although the node's name counts from 1.
  return pocket.Add<Pockets>(index, view);
}

// Player 1's baseline is the one with negative y. Both ends of the striker's range are marked on
// that line alone, while each side has a marker for the middle of its own.
void MarkBaselines(Node& surface, BoardGeometry& geometry) {
  geometry.posmin =
      surface.AddChild("BaselineLeft", at::Point({-measure::kBaselineEnd, -measure::kBaselineY}));
  geometry.posmax =
      surface.AddChild("BaselineRight", at::Point({measure::kBaselineEnd, -measure::kBaselineY}));
  geometry.sides[0].striker_marker = surface.AddChild("Baseline1", at::Point({0, -measure::kBaselineY}));
  geometry.sides[1].striker_marker = surface.AddChild("Baseline2", at::Point({0, measure::kBaselineY}));
}

}  // namespace

Board BuildBoard(Stage& stage) {
  Node& world = stage.world();
  Node& board = world.AddChild("Board", at::Point(kPivot));
  auto& geometry = board.Add<BoardGeometry>();
  Node& surface = board.AddChild("Surface", {kPivotToCentre, {2 * measure::kSurface, 2 * measure::kSurface}});
  BuildCamera(world, surface);

  geometry._BG_Sprite = BuildBackdrop(stage.canvas());
  geometry.BgBoardBorderImage = BuildWoodwork(surface);
  // The place in the geometry's array, the index inside the component and the entry in the table
  // of places are the same number and must stay so.
  for (std::size_t index = 0; index < measure::kPockets.size(); ++index)
    geometry._Pockets[index] = BuildPocket(surface, static_cast<std::uint8_t>(index));
  MarkBaselines(surface, geometry);
  geometry._PucksRootTransform = world.AddChild("Pieces", at::Point(kPivot + kPivotToCentre));

  // A root apart from the board, yet on the same pivot, so that scaling both by the same factor
  // keeps the sliders in line with the board.
  geometry._StrikerPullControlType = world.AddChild("StrikerPull", at::Point(kPivot));
  Node& controls = geometry._StrikerPullControlType->AddChild("Controls", at::Point(kPivotToCentre));
  // This call has to set the geometry's striker, which is dereferenced just below, and to return a
  // handle whose parent is player 1's slider.
  Node& handle = BuildStrikerControls(surface, controls, geometry);
  return {surface,          *geometry._PucksRootTransform, controls, *handle.parent(), handle, geometry,
          *geometry.striker};
}

}  // namespace carrom
