/*
 * Reads the Lucky Shot layouts from JSON and checks that their pieces can lie on the board as
 * listed. The constructor checks the whole table up front, so Current and Advance can rely on at
 * least one valid layout. The turn is kept under a stored key and not in the object, which is why
 * Advance can be const.
 */
#include "minigame/lucky_shot/layouts.h"

#include "match/board/board_measures.h"
#include "shell/data/keys.h"

namespace carrom {
namespace {

/// Reads a piece's place, which must be clear of the cushions, the pockets and the places in `taken`.
Vec2 ReadPlace(const Json& entry, const std::vector<Vec2>& taken) {
  constexpr float kReach = measure::kSurface - measure::kManRadius;
  const std::vector<Json> axes = entry.Items(2);
  const Vec2 place{axes[0].Float(-kReach, kReach), axes[1].Float(-kReach, kReach)};

  // The comparison is strict: pieces exactly two radii apart touch and are accepted.
  const auto is_clear_of = [place](const auto& others, float room) {
    return std::ranges::none_of(others, [&](Vec2 other) { return Distance(place, other) < room; });
  };
  entry.Require(is_clear_of(taken, 2 * measure::kManRadius), "must not overlap another piece");
  entry.Require(is_clear_of(measure::kPockets, measure::kPocketRadius + measure::kManRadius),
                "must not lie in a pocket");
  return place;
}

PuckPos ReadLayout(const Json& entry) {
  PuckPos layout{.circleNo = entry["target"].Int(0, measure::kPockets.size() - 1),
                 .StrikerPos = {entry["striker"].Float(-measure::kBaselineEnd, measure::kBaselineEnd),
                                -measure::kBaselineY}};
  // Each puck is checked against those read before it, which covers every pair once; the queen is
  // checked against all of them below.
  for (const Json& puck : entry["pucks"].Items()) layout.pucks.push_back(ReadPlace(puck, layout.pucks));
  // The upper bound also keeps the placement code inside its array of `kMostPucks` white pieces.
  entry["pucks"].Require(
      layout.pucks.size() >= PuckPos::kFewestPucks && layout.pucks.size() <= PuckPos::kMostPucks,
      "must list 2 to 6 places");
  layout.QueenPos = ReadPlace(entry["queen"], layout.pucks);
  return layout;
}

int CurrentIndex(const std::vector<PuckPos>& layouts) {
  return keys::SelectedMiniGamePosition.Get(static_cast<int>(layouts.size()));
}

}  // namespace

LuckyShotLayouts::LuckyShotLayouts(const Json& table) {
  for (const Json& entry : table["layouts"].Items()) AllPuckPos.push_back(ReadLayout(entry));
  // With no layouts, Advance would divide by zero and Current would have nothing to refer to.
  table["layouts"].Require(!AllPuckPos.empty(), "must not be empty");
}

const PuckPos& LuckyShotLayouts::Current() const { return AllPuckPos[CurrentIndex(AllPuckPos)]; }

void LuckyShotLayouts::Advance() const {
  // The remainder closes the cycle: of 5 layouts, 3 leads to 4 and 4 leads to 0.
  keys::SelectedMiniGamePosition.Set((CurrentIndex(AllPuckPos) + 1) % static_cast<int>(AllPuckPos.size()));
}

}  // namespace carrom
