/*
 * Makes a target for each pocket and the hidden pieces of the game, and returns handles to them in
 * a Table. Each target carries an Animator with an entrance clip and one prize clip per ring,
 * found by the ring's clip name. Rings are sensed by trigger colliders in board units, while their
 * pictures hang in decals measured in pixels, so the pictures can be animated without moving what
 * counts as a hit. Targets and pieces start hidden and are shown through the Table.
 */
#include "scenes/minigame/lucky_shot_table.h"

#include <ranges>

#include "match/table/piece_pictures.h"
#include "minigame/lucky_shot/mini_game_start_manager.h"
#include "scenes/match/discs.h"
#include "scenes/minigame/board_cues.h"
#include "shell/ui/flourishes.h"
#include "shell/ui/kit.h"

namespace carrom {
namespace {

using lucky_shot::kRings;
using lucky_shot::Ring;

constexpr float Pixels(float units) { return units * measure::kPixelsPerUnit; }

/// Returns its picture, which may be animated without changing what the ring holds.
Node& BuildRing(Node& target, const Ring& ring) {
  // The picture is 4 percent wider than the collider's circle, so a hit is judged slightly inside
  // the drawn edge.
  constexpr float kPictureToDisc = 1.04f;
  Node& area = target.AddChild(ring.name);
  area.tag = ring.name;
  area.layer = layer::kBoard;  // the aim line passes over it
  area.order = depth::kBoard - 1;
  area.Add<Collider>(Shape::Circle(ring.radius), Collider::Role::kTrigger);
  area.Add<CheckLuckyshoottrigger>(ring);

  const float width = Pixels(2 * ring.radius) * kPictureToDisc;
  Node& disc =
      kit::Art(AddDecal(area, {}, depth::kMarking), ring.picture, at::Centre(0, 0, width, width)).node();
  // Smaller rings cover the middle of the larger ones, so only the top prize has its figure in the
  // centre and the others have it near the upper edge. The test compares addresses, so a copy of a
  // ring would not match.
  const Box figure = &ring == &lucky_shot::kTopPrize ? at::Centre(0, 0, 84, 40) : at::Top(0, 36, 110, 40);
  kit::Text(disc, std::to_string(ring.coins), figure, theme::kLabel.Sized(30));
  return disc;
}

/// The rings drop in one after another, from the outermost, and then the pocket is marked.
Tween Entrance(const std::vector<Handle<Node>>& parts) {
  constexpr float kGapSeconds = 0.3f;
  Tween all;
  // The delays grow with the place in the list: 0.3, 0.6 and 0.9 seconds for three rings, then 1.2
  // for the pocket's mark.
  for (float delay = kGapSeconds; const Handle<Node>& part : parts) {
    // Parts are made invisible as the clip is built, so none is seen before its own delay has
    // passed.
    part->SetScale(0);
    part->opacity = 0;
    all = all.With(tween::Delay(delay).Then(
        tween::Scale(part, 1, 0.45f, Ease::kOutBack).With(tween::Fade(part, 1, 0.2f))));
    delay += kGapSeconds;
  }
  return all;
}

/// The winning ring beats, coins leap from it, and the amount stands over the middle of the board.
Animator::Clip PrizeClip(Node& target, Node& disc, const Ring& ring) {
  Node& stage = AddDecal(target, {}, depth::kOverBoard);
  Node& coins = kit::CoinFountain(stage, at::Centre(0, 0, 60, 60));
  Node& sparks = kit::Sparks(stage, at::Centre(0, 0, 0, 0));
  // The way from the target back to the middle of the board, in pixels. For a target at (2, 3) it
  // is 2 to the left and 3 down, and since y runs down in a decal, that is (-2, 3) before the
  // change to pixels.
  const Vec2 board_centre{Pixels(-target.position().x), Pixels(target.position().y)};
  Node& amount =
      kit::Text(stage, "+" + std::to_string(ring.coins), at::Centre(board_centre.x, board_centre.y, 640, 200),
                theme::kTitle.Sized(170).Colored(theme::kReward))
          .node();
  amount.Hide();
  kit::PopIn(amount);
  kit::Bob(amount, 14, 1.2f);

  return [&stage, &coins, &sparks, &amount, &disc] {
    constexpr int kBeats = 6;
    for (Node* shown : {&coins, &sparks, &amount}) shown->Show();
    Tween beats;
    // A beat lasts 0.5 seconds, so six take 3 seconds and leave the disc at its normal size. Only
    // then does the stage go, taking the coins, sparks and amount with it.
    for (int beat = 0; beat < kBeats; ++beat)
      beats = beats.Then(tween::Scale(disc, 1.12f, 0.2f)).Then(tween::Scale(disc, 1, 0.3f, Ease::kInOutSine));
    return beats.Then([&stage] { stage.Hide(); });
  };
}

Animator& BuildTarget(Node& surface, Vec2 pocket) {
  const Vec2 centre = lucky_shot::TargetCentre(pocket);
  Node& target = surface.AddChild("Target", at::Point(centre));
  target.Hide();
  auto& animator = target.Add<Animator>();

  std::vector<Handle<Node>> parts;
  // The list runs from the innermost ring, so it is walked backwards: larger rings are added first
  // and lie under the smaller ones, and the entrance follows the same order.
  for (const auto& ring : std::views::reverse(kRings)) {
    Node& disc = BuildRing(target, ring);
    animator.Define(ring.clip, PrizeClip(target, disc, ring));
    parts.emplace_back(disc);
  }
  // Children are placed relative to the target, so subtracting its centre puts the mark exactly on
  // the pocket.
  Node& mark = target.AddChild("TargetPocket", at::Point(pocket - centre));
  BuildPocketMarker(mark, {});
  // On the frame beside the pocket, where no piece can cover it.
  Node& price_tag =
      AddDecal(mark, Vec2{pocket.x > 0 ? -0.1f : 0.1f, pocket.y > 0 ? 0.42f : -0.42f}, depth::kMarking);
  // The tag shifts towards the middle in x and away from it in y: for a pocket at the upper right
  // it lies 0.1 to the left and 0.42 up.
  kit::Panel(price_tag, "UI/Pill", at::Centre(0, 0, 130, 56));
  kit::Text(price_tag, std::to_string(lucky_shot::kTopPrize.coins), at::Centre(0, 0, 110, 44),
            theme::kName.Colored(theme::kReward));
  parts.emplace_back(mark);
  // The list is copied into the clip, since this local is gone by the time the clip plays.
  return animator.Define("ScalAlpha", [parts] { return Entrance(parts); });
}

/// While the pieces are stacked the queen hovers over them, large, and then she settles on the board.
void Enthrone(CarromMen& queen) {
  constexpr float kHoverScale = 3.4f;
  constexpr float kSettleSeconds = 0.4f;
  // The piece must have a child named "Look", because the result is used unchecked. Animating that
  // child leaves the scale of the piece itself alone.
  Node& look = *queen.node().Find("Look");
  // As a child of the look, the aura grows and shrinks with it.
  Node& aura = AddDecal(look, {}, depth::kStriker + 1);
  kit::Art(aura, "UI/Glow", at::Centre(0, 0, 150, 150), theme::kPaper);
  kit::Rays(aura, at::Centre(0, 0, 230, 230), kWhite);

  look.Add<PlayWhileShown>([&look, &aura] {
    // Order and scale are set whenever the animation starts, so each showing begins from the large
    // hover.
    look.order = depth::kOverBoard;
    look.SetScale(kHoverScale);
    // Each breath takes a quarter of the stacked time, so the four below fill it exactly and the
    // queen settles as it ends. The scale swings between 3.4 and about 3.8.
    const auto breathe = [&look](float scale) {
      return tween::Scale(look, scale, MiniGameTutorialUIHandler::kStackedSeconds / 4, Ease::kInOutSine);
    };
    return breathe(kHoverScale * 1.12f)
        .Then(breathe(kHoverScale))
        .Then(breathe(kHoverScale * 1.12f))
        .Then(breathe(kHoverScale))
        .Then(tween::Scale(look, 1, kSettleSeconds, Ease::kInQuad).With(tween::Fade(aura, 0, kSettleSeconds)))
        .Then([&look, &aura] {
          // Dropping the order of its own puts the queen back at her usual depth among the pieces.
          look.order.reset();
          aura.Hide();
        });
  });
}

CarromMen& AddHiddenPiece(Node& parent, std::string name, CarromMenType kind, Picture face) {
  CarromMen& piece = AddPiece(parent, std::move(name), {}, kind, 1, face);
  piece.node().Hide();
  return piece;
}

}  // namespace

MiniGameTutorialUIHandler::Table BuildLuckyShotTable(const Board& board) {
  MiniGameTutorialUIHandler::Table table{.StrikerObj = board.striker, .slider_handle = board.slider_handle};
  // Targets keep the order of kPockets, so one index serves for a pocket and its target.
  for (std::size_t i = 0; i < measure::kPockets.size(); ++i)
    table.MiniGameObjectCircle[i] = BuildTarget(board.surface, measure::kPockets[i]);
  for (Handle<CarromMen>& puck : table.WhitePuckObj)
    puck = AddHiddenPiece(board.pieces, "White", CarromMenType::WHITE, on_board::WhiteMan(0));
  table.QueenObj =
      AddHiddenPiece(board.pieces, "GoldQueen", CarromMenType::QUEEN, LoadPicture("LuckyShot/GoldQueen"));
  // This needs the queen's look, so it can only follow AddHiddenPiece.
  Enthrone(*table.QueenObj);
  return table;
}

Node& BuildQueenGlow(CarromMen& queen) {
  // Violet, since gold is lost on the wood.
  Node& glow = AddHalo(queen.node(), 2.4f * measure::kManRadius / measure::kManScale, theme::kVideo).node();
  // The soft light is a child of the halo, so it is hidden with it, but it is drawn at the depth
  // of the shadows.
  kit::Art(AddDecal(glow, {}, depth::kShadow), "UI/Glow", at::Centre(0, 0, 220, 220), theme::kVideo);
  glow.Hide();
  Throb(glow);
  return glow;
}

}  // namespace carrom
