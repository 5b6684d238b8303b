/*
 * Sets up the men and the queen from the layout data. Both layouts, six and nine men a side, are
 * built under one formation node, so that a single Rotate3 swings whichever is in use. The queen
 * stands outside the formation, in the centre that no ring touches.
 */
#include "scenes/match/pack.h"

#include "engine/storage/json.h"
#include "scenes/match/discs.h"

namespace carrom {
namespace {

struct Worth {
  CarromMenType kind;
  int value;
};

/// Of a man with the picture of player 1's or of player 2's.
Worth WorthOfMan(Variant variant, bool light) {
  // In free style all men are of one kind, and just the value tells light from dark.
  if (variant == Variant::kFreeStyle) return {CarromMenType::BLACK, light ? 20 : 10};
  return {light ? CarromMenType::WHITE : CarromMenType::BLACK, 1};
}

/// A place is a ring around the queen and one of its six steps. The rings are those of discs packed tight.
Vec2 ReadPlace(const Json& json) {
  // A man's diameter and a small gap, so that neighbours do not touch at the start.
  constexpr float kSpacing = 2 * measure::kManRadius + 0.004f;
  constexpr struct {
    float radius;
    float first_degrees;
  } kRings[] = {{1, 90}, {std::numbers::sqrt3_v<float>, 120}, {2, 90}};
  // The pair [2, 1] means the second ring and 120 + 60 * 1 = 180 degrees, at the square root of 3
  // times the spacing. Three rings of six give 18 places, just enough for nine men a side.
  const std::vector<Json> place = json.Items(2);
  const auto& ring = kRings[place[0].Int(1, 3) - 1];
  return Direction(ring.first_degrees + 60.f * place[1].Int(0, 5)) * ring.radius * kSpacing;
}

Pieces BuildLayout(Node& holder, const Json& layout, std::size_t men_a_side, Variant variant) {
  Pieces men;
  // Light men come first: with nine a side, indices 0 to 8 are light and 9 to 17 dark.
  for (const bool light : {true, false}) {
    const auto [kind, value] = WorthOfMan(variant, light);
    for (const Json& place : layout[light ? "light" : "dark"].Items(men_a_side)) {
      CarromMen& man = AddPiece(holder, light ? "LightMan" : "DarkMan", ReadPlace(place), kind, value);
      // In "Free Style" every man is anybody's.
      if (variant != Variant::kFreeStyle) AddShimmer(man);
      men.emplace_back(man);
    }
  }
  return men;
}

Node& BuildSwingHint(Node& surface) {
  Node& hint = surface.AddChild("SwingHint");
  hint.order = depth::kMarking;
  hint.Add<Sprite>(LoadPicture("Match/AimRing"), 2.1f);
  hint.Add<PlayWhileShown>([&hint] {
    // The loop ends at the scale it began with, so it repeats without a jump.
    return tween::Scale(hint, 1.05f, 0.7f, Ease::kInOutSine)
        .Then(tween::Scale(hint, 1, 0.7f, Ease::kInOutSine))
        .Looped();
  });
  return hint;
}

}  // namespace

Rotate3& BuildPack(const Board& board, Variant variant) {
  constexpr int kFreeStyleQueen = 50;
  const bool free_style = variant == Variant::kFreeStyle;
  const Json layouts = LoadData("Layouts")[free_style ? "free_style" : "two_colours"];

  Node& formation = board.pieces.AddChild("Formation");
  board.geometry.Piecec6Marbles = BuildLayout(formation, layouts["six"], 6, variant);
  board.geometry.Piecec9Marbles = BuildLayout(formation, layouts["nine"], 9, variant);
  board.geometry.Centerclassicmode =
      AddPiece(board.pieces, "Queen", {}, CarromMenType::QUEEN, free_style ? kFreeStyleQueen : 1);
  return formation.Add<Rotate3>(BuildSwingHint(board.surface));
}

}  // namespace carrom
