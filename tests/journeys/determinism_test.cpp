// One seed and one sequence of touches give one game.
#include <fmt/format.h>

#include "engine/storage/files.h"
#include "match/board/board_geometry.h"
#include "selfplay/scripted_player.h"
#include "shell/scene_names.h"
#include "support/game_test.h"

namespace carrom {
namespace {

/// Plays a new player's first turns against the computer, and notes all that came of it, bit for bit.
std::vector<std::string> PlayOpening(std::uint64_t seed, bool with_pictures = false) {
  constexpr int kTurns = 4;
  std::vector<std::string> notes;
  Driver game({.seed = seed, .screen = {270, 480}});
  for (const char* button : {"DiscPool", "Play"}) {
    game.Wait(1);
    game.Tap(button);
  }
  game.WaitForScene(scene::kDiscPool);

  ScriptedPlayer player(game);
  for (int turn = 0; turn < kTurns; ++turn) {
    player.TakeTurn();
    game.Wait(1);
    if (with_pictures) game.TakePicture();
    notes.push_back(fmt::format("frame {}: {}", Time().frame, fmt::join(game.Texts(), "|")));
    for (const auto& piece : BoardGeometry::Instance->pieces())
      notes.push_back(fmt::format("{:a} {:a}", piece->position().x, piece->position().y));
  }
  game.Stop();
  notes.push_back(ReadFile(game.options().data / "DeviceData1.pd").value());
  return notes;
}

TEST(Determinism, TheSameSeedAndTouchesGiveTheSameGameWatchedOrNot) {
  const std::vector<std::string> first = PlayOpening(5);
  EXPECT_NE(PlayOpening(6), first);
  EXPECT_EQ(PlayOpening(5, /*with_pictures=*/true), first);
}

}  // namespace
}  // namespace carrom
