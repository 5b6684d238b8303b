#include "match/decorations/rotate3.h"

#include "engine/input/input.h"
#include "match/board/board_geometry.h"
#include "match/controller/game_manager.h"

namespace carrom {

void Rotate3::OnUpdate() {
  if (DeltaTime() > 0) Swing();
  const bool touched = App::Current().input().IsPointerHeld() && Match()._PlayerTurn == Turn::PLAYER_1;
  // Player 2 may come to break without a touch of player 1's, and the pack must not carry struck pieces
  // along.
  if (touched || !Match().IsAiming()) ClickScreen();
}

void Rotate3::Swing() {
  constexpr float kDegreesPerFrame = 0.8f;
  constexpr MinMax kSweep{-90, -1};
  float& angle = node().rotation;
  angle += PositiveRoatation ? kDegreesPerFrame : -kDegreesPerFrame;
  PositiveRoatation = PositiveRoatation ? angle < kSweep._Max : angle <= kSweep._Min;
  // The lamp does not move, so neither may a piece's glaze and shadow.
  for (const auto& piece : node().children()) piece->rotation = -angle;
}

void Rotate3::ClickScreen() {
  BoardGeometry& board = *BoardGeometry::Instance;
  board.IsRotateOff = true;
  ImageObj->Hide();
  SetEnabled(false);
  while (!node().children().empty()) node().children().front()->SetParent(*board._PucksRootTransform);
}

}  // namespace carrom
