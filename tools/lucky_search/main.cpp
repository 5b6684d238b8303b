// carrom-lucky-search: plays a grid of shots on one Lucky Shot layout, and reports what they win.
#include <map>

#include <fmt/core.h>

#include "drive/arguments.h"
#include "match/board/board_geometry.h"
#include "minigame/lucky_shot/layouts.h"
#include "selfplay/lucky_shot.h"

namespace carrom {
namespace {

/// Shots that would all meet the queen on an empty board, from a full hit to the thinnest cut.
std::vector<LuckyShotPlan> ShotsAt(Vec2 queen) {
  // The grid has 7 places, 15 cuts and 9 forces, which makes 945 shots.
  constexpr int kPlacesEachSide = 3;
  constexpr int kCutsEachSide = 7;
  // The striker touches the queen when its centre passes her within the sum of the two radii; nine
  // tenths of that still meets her.
  constexpr float kThinnestCut = 0.9f * (measure::kManRadius + measure::kStrikerRadius);
  constexpr float kForces[] = {0.08f, 0.12f, 0.17f, 0.24f, 0.32f, 0.45f, 0.6f, 0.8f, 1};
  constexpr float kPrintedSteps = 100;  // so that a shot is played as it is printed

  std::vector<LuckyShotPlan> shots;
  for (int place = -kPlacesEachSide; place <= kPlacesEachSide; ++place) {
    const float x = measure::kBaselineEnd * static_cast<float>(place) / kPlacesEachSide;
    const Vec2 way = queen - Vec2{x, -measure::kBaselineY};
    for (int cut = -kCutsEachSide; cut <= kCutsEachSide; ++cut) {
      const float aside = kThinnestCut * static_cast<float>(cut) / kCutsEachSide;
      // The arc sine gives the turn that makes the line pass the queen's centre at the distance
      // `aside`: 1 aside at a distance of 10 turns it by about 5.74 degrees. The queen must be
      // farther from the striker than `aside`, or there is no such angle.
      const float degrees = AngleOf(way) + std::asin(aside / Length(way)) / kRadiansPerDegree;
      for (const float force : kForces)
        shots.push_back({x, std::round(degrees * kPrintedSteps) / kPrintedSteps, force});
    }
  }
  return shots;
}

void Search(std::span<char* const> arguments) {
  // Checked first, because subspan(1) needs at least one argument.
  if (arguments.empty()) throw DriveError("name a layout");
  Driver game(ParseOptions(arguments.subspan(1)));
  const std::vector<PuckPos>& layouts = Shared<LuckyShotLayouts>().AllPuckPos;
  const auto layout = static_cast<int>(ParseNumber(arguments[0], 0, static_cast<double>(layouts.size() - 1)));
  const std::vector<LuckyShotPlan> shots = ShotsAt(layouts[layout].QueenPos);

  std::map<int, int> wins;
  int pocketed = 0;
  for (const LuckyShotPlan& shot : shots) {
    // Opened again for each shot, as the one before has moved the pieces.
    OpenLuckyShot(game, layout);
    TakeLuckyShot(game, shot);
    const int coins = AwaitLuckyPrize(game);
    if (coins == 0) continue;
    // Read before the next shot sets up the board again. Shots without coins never get here, so
    // `pocketed` counts winning shots only.
    const bool pocket = BoardGeometry::Instance->GetPucks(CarromMenType::QUEEN).front()->pIsPotted;
    ++wins[coins];
    pocketed += pocket;
    fmt::print("x {:.2f} degrees {:.2f} force {:.2f} coins {}{}\n", shot.x, shot.degrees, shot.force, coins,
               pocket ? " pocket" : "");
  }
  const auto share = [&shots](int count) { return 100.0 * count / static_cast<double>(shots.size()); };
  // A prize that was never won is missing from the map, and the lookup then gives 0. With 189 wins
  // among 945 shots, the share is 20.0 %.
  fmt::print("layout {}: {} shots, 5000: {:.1f} % (pocket {:.1f} %), 2000: {:.1f} %, 500: {:.1f} %\n", layout,
             shots.size(), share(wins[5000]), share(pocketed), share(wins[2000]), share(wins[500]));
}

}  // namespace
}  // namespace carrom

int main(int argc, char** argv) {
  try {
    carrom::Search({argv + 1, argv + argc});
  } catch (const carrom::DriveError& error) {
    fmt::print(stderr, "carrom-lucky-search: {}\nusage: carrom-lucky-search LAYOUT [--screen WxH]\n",
               error.what());
    return 2;
  }
}
