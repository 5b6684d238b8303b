// Small fixed boards for the computer to play on.
#pragma once

#include "bot/ai_bot.h"
#include "match/board/board_geometry.h"
#include "match/controller/game_manager.h"
#include "match/decorations/rotate3.h"
#include "match/striker/striker.h"
#include "selfplay/match_setup.h"
#include "support/game_test.h"

namespace carrom {

/// Places are from the centre of the surface; the computer's baseline is at y = 1.92.
struct Position {
  std::vector<Vec2> black;
  std::vector<Vec2> white;
  std::optional<Vec2> queen;
};

class BotTest : public GameTest {
 protected:
  static AIBot& Bot() { return *AIBot::Instance; }
  static Vec2 InWorld(Vec2 place) {
    return BoardGeometry::Instance->_PucksRootTransform->ToWorld().Point(place);
  }

  /// Starts a match in which the computer is about to play, in the middle of the game, on just these pieces.
  void Arrange(const Position& position, Variant variant = Variant::kDiscPool) {
    Open(variant);
    Match().FirstTimeTossPlayer2 = false;
    Scene().world().GetInChildren<Rotate3>()->ClickScreen();
    BoardGeometry::Instance->FirsttimeUsedSlowPuck();
    Place(CarromMenType::BLACK, position.black);
    Place(CarromMenType::WHITE, position.white);
    Place(CarromMenType::QUEEN, position.queen ? std::vector{*position.queen} : std::vector<Vec2>{});
  }

  /// Starts a match on the full pack.
  void Open(Variant variant, Turn opener = Turn::PLAYER_2) {
    StartMatch(*this, {.variant = variant, .table = 3, .two_players = false, .opener = opener});
    Frame();
    shots.clear();
    Bot().ShotPlayed.Subscribe(Bot(), [this](const BotShot& shot) { shots.push_back(shot); });
  }

  /// Credits the computer with so many of the men that `Arrange` left off the board.
  static void Credit(int men) {
    for (const auto& piece : BoardGeometry::Instance->GetPucks(CarromMenType::BLACK)) {
      if (piece->pIsPotted && men-- > 0) Match()._Player[1].Stack(*piece, {Match().variant()});
    }
  }

  /// Lets the turn run until it is judged, and returns what it potted.
  std::vector<CarromMenType> PlayTurn() {
    auto potted = std::make_shared<std::optional<std::vector<CarromMenType>>>();
    Match().JudgingEvent.Subscribe(Bot(), [potted] {
      potted->emplace();
      for (const auto& piece : Match().mPottedList) (*potted)->push_back(piece->_CarromMenType);
    });
    WaitUntil([&] { return potted->has_value(); });
    return **potted;
  }

  std::vector<BotShot> shots;  ///< The computer's, in this match.

 private:
  static void Place(CarromMenType kind, const std::vector<Vec2>& places) {
    std::size_t next = 0;
    for (const auto& piece : BoardGeometry::Instance->GetPucks(kind)) {
      piece->pIsPotted = next == places.size();
      piece->node().SetActive(!piece->pIsPotted);
      if (!piece->pIsPotted) piece->node().SetWorldPosition(InWorld(places[next++]));
    }
  }
};

}  // namespace carrom
