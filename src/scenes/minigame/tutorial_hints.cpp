#include "scenes/minigame/tutorial_hints.h"

#include "match/controller/game_manager.h"
#include "match/tutorial_guide.h"
#include "scenes/minigame/board_cues.h"
#include "shell/ui/kit.h"

namespace carrom {
namespace {

constexpr float kFadeSeconds = 0.2f;

/// Lays a lane from the striker to the spot from which it pots the man, for as long as it may be aimed.
class AimLane final : public Component {
 public:
  AimLane(Striker& striker, CarromMen& man, Pockets& pocket, Image& lane)
      : striker_(striker), man_(man), pocket_(pocket), lane_(lane) {}

  /// From the striker to that spot, in the world.
  Vec2 Way() const {
    const Vec2 to_pocket = Normalized(pocket_->position() - man_->position());
    return man_->position() - to_pocket * (man_->radius() + striker_->radius()) - striker_->position();
  }

  bool CanBeAimed() const {
    return TutorialGuide::AllowsTouch() && Match().IsAiming() && !striker_->IsReturning();
  }

 private:
  void OnLateUpdate() override {
    constexpr float kWidth = 2 * measure::kStrikerRadius * measure::kPixelsPerUnit;
    Node& lane = lane_->node();
    lane.SetActive(CanBeAimed());
    if (!lane.IsActive()) return;

    const float length = Length(Way()) / Match().HexaScale * measure::kPixelsPerUnit;
    lane.box = at::Centre(length / 2, 0, length + kWidth, kWidth);
    node().rotation = AngleOf(Way());
    lane_->color = IsOnTarget() ? theme::kGo.WithAlpha(0.8f) : kWhite.WithAlpha(0.45f);
  }

  /// A shot let go now would pot the man.
  bool IsOnTarget() const {
    constexpr float kLeewayDegrees = 1.5f;
    constexpr float kShortestPull = 0.4f;
    return striker_->pSlingDragDistance() >= kShortestPull &&
           std::abs(AngleOf(striker_->pStrikerDirection) - AngleOf(Way())) <= kLeewayDegrees;
  }

  Handle<Striker> striker_;
  Handle<CarromMen> man_;
  Handle<Pockets> pocket_;
  Handle<Image> lane_;
};

AimLane& BuildAimLane(const Board& board, CarromMen& man, Pockets& pocket) {
  Node& pivot = board.striker.node().AddChild("AimLane");
  Image& lane = kit::Art(AddDecal(pivot, {}, depth::kMarking), "UI/Rounded", {});
  lane.node().Hide();
  return pivot.Add<AimLane>(board.striker, man, pocket, lane);
}

/// A hand whose node is at its fingertip, and the spot that shows while it presses.
struct Hand {
  Node& root;
  Node& picture;
  Node& spot;
};

Hand BuildHand(Node& controls) {
  constexpr Vec2 kSize{200, 240};
  constexpr Vec2 kFingertip{70, 16};
  Node& root = AddDecal(controls, {}, depth::kOverBoard);
  root.name = "HintFinger";
  root.Hide();
  Node& spot = kit::Art(root, "UI/Circle", at::Centre(0, 0, 76, 76), kWhite.WithAlpha(0.7f)).node();
  spot.name = "Spot";
  const Box box{.size = kSize, .pivot = {kFingertip.x / kSize.x, kFingertip.y / kSize.y}};
  return {root, kit::Art(root, "Tutorial/Finger", box).node(), spot};
}

/// The hand comes down, travels, holds and lifts, over and over. `place` says where in the world its tip is
/// at each share of the way, and is asked in every frame.
Tween Gesture(const Hand& hand, std::function<Vec2(float)> place) {
  constexpr float kLifted = 1.25f;
  const auto travel = [&root = hand.root, place](float from, float to, float seconds) {
    return tween::Number(
        from, to, seconds, [&root, place](float way) { root.SetWorldPosition(place(way)); },
        Ease::kInOutSine);
  };
  const auto press = [&hand](bool down) {
    return tween::Scale(hand.picture, down ? 1 : kLifted, kFadeSeconds)
        .With(tween::Scale(hand.spot, down ? 1.f : 0.f, kFadeSeconds));
  };
  hand.root.opacity = 0;
  hand.picture.SetScale(kLifted);
  hand.spot.SetScale(0);
  return travel(0, 0, 0.3f)
      .With(tween::Fade(hand.root, 1, kFadeSeconds))
      .Then(travel(0, 0, 0.3f).With(press(true)))
      .Then(travel(0, 1, 0.9f))
      .Then(travel(1, 1, 0.4f))
      .Then(press(false))
      .Then(tween::Fade(hand.root, 0, kFadeSeconds))
      .Then(tween::Delay(0.2f))
      .Looped();
}

}  // namespace

TutorialHints BuildTutorialHints(const Board& board, CarromMen& man, Pockets& pocket) {
  constexpr float kShownPull = 0.85f;
  const AimLane& lane = BuildAimLane(board, man, pocket);
  const Hand hand = BuildHand(board.controls);

  const auto slide = [&slider = board.slider](float way) {
    return slider.ToWorld().Point({measure::kBaselineEnd * way, 0});
  };
  const auto pull = [&striker = board.striker, &lane, hand](float way) {
    // The hint is asked for as soon as the striker stops, wherever that is.
    hand.picture.SetActive(lane.CanBeAimed());
    hand.spot.SetActive(lane.CanBeAimed());
    return striker.position() - Normalized(lane.Way()) * kShownPull * way;
  };
  Animator& animator = board.controls.AddChild("Hints").Add<Animator>();
  animator.Define("Drag", [hand, slide] { return Gesture(hand, slide); })
      .Define("Pull", [hand, pull] { return Gesture(hand, pull); })
      .Define("Exit", [hand] { return tween::Fade(hand.root, 0, kFadeSeconds); });
  return {animator, hand.root};
}

}  // namespace carrom
