// A match in its real scene, in which a test decides what each shot pots.
#pragma once

#include <string_view>

#include "match/board/board_geometry.h"
#include "match/controller/game_manager.h"
#include "match/striker/striker.h"
#include "selfplay/match_setup.h"
#include "selfplay/scripted_player.h"
#include "support/game_test.h"

namespace carrom {

class MatchTest : public GameTest {
 protected:
  using GameTest::GameTest;

  /// Also waits for the camera, and stops the swing of the pack.
  void Start(const MatchSetup& setup = {}) {
    StartMatch(*this, setup);
    Wait(0.3);
    TapAt(OnScreen({}));
  }

  static BoardGeometry& Board() { return *BoardGeometry::Instance; }
  static Striker& TheStriker() { return *Striker::Instance; }
  /// From a place on the board, measured from its centre, to the world and to the screen.
  static Vec2 InWorld(Vec2 place) { return Board()._PucksRootTransform->ToWorld().Point(place); }
  static Vec2 OnScreen(Vec2 place) { return Camera::Main->WorldToScreen(InWorld(place)); }

  /// A piece on the board: 'W' and 'B' by kind, 'L' and 'D' the light and dark men of "Free Style", 'Q' the
  /// queen.
  static CarromMen& Piece(char letter) {
    for (const auto& piece : Board().pieces()) {
      const char by_worth = piece->ScoreValue == 20 ? 'L' : 'D';
      const char own =
          Match().PlayPointMode && !piece->IsQueen() ? by_worth : NameOf(piece->_CarromMenType)[0];
      if (own == letter && !piece->pIsPotted) return *piece;
    }
    throw DriveError(std::string("no such piece is on the board: ") + letter);
  }

  /// Plays a shot that pots these pieces in turn, and with an 'S' at the end the striker. It is not judged
  /// yet.
  void Pot(std::string_view letters) {
    const Vec2 pocket = Board()._Pockets[0]->position();
    for (const char letter : letters) {
      (letter == 'S' ? TheStriker() : Piece(letter)).node().SetWorldPosition(pocket);
      if (letter != 'S') Frame();
    }
    TheStriker().ApplyForce(0);
  }
  /// The same, up to the next turn or the end of the match.
  void PlayShot(std::string_view letters) {
    Pot(letters);
    WaitUntil([] { return Match().mTimeIsRemaining || Match().mIsGameOver; });
    if (!Match().mIsGameOver) Wait(0.7);
  }

  /// Calls `handler` at each `event` for the rest of the test.
  template <class... Args, class Handler>
  void Hear(Event<Args...>& event, Handler handler) {
    event.Subscribe(listener_, handler);
  }

  ScriptedPlayer player{*this};

 private:
  Object listener_;
};

}  // namespace carrom
