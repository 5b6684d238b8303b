/*
 * Chooses the pictures for the table, the strikers and the men, and places the sides' score
 * markers. InitBoardVisual dresses everything once from the table's data and the player's saved
 * choices. After that OnUpdate changes the striker's picture and aim line when the turn passes in
 * a match against the bot, and ShowQueenMarkers follows the match's record of who holds the queen.
 */
#include "match/board/board_geometry.h"
#include "match/controller/game_manager.h"
#include "match/striker/striker.h"
#include "match/table/piece_pictures.h"

namespace carrom {
namespace {

Picture StrikerOf(Turn side) {
  // Only player 2 against the computer gets the table's striker; in any other match both sides use
  // the player's saved choice.
  const bool computers = side == Turn::PLAYER_2 && Match().IsAgainstComputer();
  return on_board::Striker(computers ? Match().TableData().FinalShooterValue
                                     : keys::PlayerShooterSelected.Get());
}

}  // namespace

void BoardGeometry::InitBoardVisual() {
  const GameTableData table = Match().TableData();
  BgBoardBorderImage->picture = table._BoardPrefab;
  _BG_Sprite->picture = table.BackGroundImage;

  striker->SetPicture(StrikerOf(Turn::PLAYER_1));
  for (const Turn turn : {Turn::PLAYER_1, Turn::PLAYER_2}) {
    const Side& side = sides[IndexOf(turn)];
    side.slider_striker->picture = side.extra_striker->picture = StrikerOf(turn);
  }
  if (Match()._CurrentGameMode != GameMode::TUTORIAL) DressPieces();
}

void BoardGeometry::DressPieces() {
  const int white_set = keys::PlayerMarbleSelected.Get();
  // Against the computer the black set comes from the table, otherwise from the match's own data.
  const int black_set =
      Match().IsAgainstComputer() ? Match().TableData().FinalMarbleValue : Match().PucksData().black_set;
  const Pieces& men = Layout();
  for (std::size_t entry = 0; entry < men.size(); ++entry) {
    // The first half is white and the second black: of 12 men, entries 0 to 5 are white and 6 to
    // 11 black.
    men[entry]->SetPicture(entry < men.size() / 2 ? on_board::WhiteMan(white_set)
                                                  : on_board::BlackMan(black_set));
  }
  if (Centerclassicmode) Centerclassicmode->SetPicture(on_board::Queen(white_set));
}

// Against the computer each side plays with its own striker. The tutorial and the Lucky Shot have one side
// and keep the striker's own aim line, whatever the last match was. A striker that is yet to start has not
// worked out the aim lines, and would build on an old one.
void BoardGeometry::OnUpdate() {
  const Turn turn = Match()._PlayerTurn;
  const bool two_sides = Match()._EnableBot && Match()._CurrentGameMode != GameMode::TUTORIAL;
  // The exchange stands last so that a turn is recorded only when the striker can be dressed for
  // it. Placed earlier, it would mark the opening turn as done while the striker was still
  // unequipped.
  if (!two_sides || !striker->IsEquipped() || std::exchange(striker_dressed_for_, turn) == turn) return;
  striker->SetPicture(StrikerOf(turn));
  striker->m_SlingShotLineDistance =
      (turn == Turn::PLAYER_1 ? keys::Player1SlingShotLineDistance : keys::Player2SlingShotLineDistance)
          .Get();
}

Turn BoardGeometry::SideThatStacks(CarromMenType type) const {
  // In this mode a man counts for whoever is playing, whatever its colour.
  if (Match().PlayPointMode) return Match()._PlayerTurn;
  return type == CarromMenType::BLACK ? Turn::PLAYER_2 : Turn::PLAYER_1;
}

Vec2 BoardGeometry::GetPucksHUDPosition(Turn side, bool queen) const {
  const Side& score = sides[IndexOf(side)];
  // The markers lie on the canvas, while the pieces fly in the world, so the position is
  // converted.
  return Camera::Main->CanvasToWorld((queen ? score.queen_pending : score.stack_marker)->WorldPosition());
}

void BoardGeometry::ShowQueenMarkers() {
  const bool pending = Match()._QueenSupportRequired;
  for (const Player& player : Match()._Player) {
    const Side& side = sides[IndexOf(player.side())];
    const bool has_queen = player.Queen() != nullptr;
    // At most one of the two markers shows for a side, and neither if it has no queen.
    side.queen_pending->SetActive(has_queen && pending);
    side.queen_covered->picture = Match().PucksData()._Queen;
    side.queen_covered->node().SetActive(has_queen && !pending);
  }
}

}  // namespace carrom
