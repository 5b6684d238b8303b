#include "support/winning.h"

#include "match/board/board_geometry.h"
#include "match/controller/game_manager.h"
#include "match/striker/striker.h"
#include "selfplay/scripted_player.h"

namespace carrom {
namespace {

BoardGeometry& Board() { return *BoardGeometry::Instance; }

void StopTheSwing(Driver& game) {
  constexpr double kCameraSeconds = 0.3;
  game.Wait(kCameraSeconds);
  game.TapAt(Camera::Main->WorldToScreen(Board()._PucksRootTransform->WorldPosition()));
}

/// Pots the queen and all of player 1's men but one, which is put before `pocket` and returned.
CarromMen& LeaveOneEasyMan(Driver& game, Vec2 pocket) {
  // It takes a cut to pot it from there, so the striker does not follow.
  constexpr Vec2 kFromThePocket{-0.4f, -0.4f};
  const Vec2 centre = Board()._PucksRootTransform->WorldPosition();

  Pieces men = Board().GetPucks(Match().pMyPlayer->_Type);
  // The middle of the pack is too heavy before the break.
  std::ranges::sort(men, {}, [centre](const auto& man) { return Distance(man->position(), centre); });
  CarromMen& last = *std::exchange(men.back(), Board().Centerclassicmode);
  last.node().SetWorldPosition(pocket + kFromThePocket);
  for (const Handle<CarromMen>& piece : men) {
    piece->node().SetWorldPosition(pocket);
    game.Frame();
  }
  return last;
}

void Pot(Driver& game, const CarromMen& man, Vec2 pocket) {
  constexpr float kGentle = 0.22f;
  const Striker& striker = *Board().striker;
  const Vec2 ghost = man.position() - Normalized(pocket - man.position()) * (man.radius() + striker.radius());
  ScriptedPlayer player(game);
  player.WaitForTurn();
  player.Slide(Board().m_StrikerPositioningRange._Max);
  player.Shoot(Normalized(ghost - striker.position()), kGentle);
}

/// Taps the control once it is within reach, after closing any ad that is in the way.
void TapPastAds(Driver& game, std::string_view name) {
  constexpr double kTransitionSeconds = 0.5;
  game.WaitUntil([&] {
    if (game.CanTap("AdClose")) game.Tap("AdClose");
    return game.CanTap(name);
  });
  game.Wait(kTransitionSeconds);
  game.Tap(name);
}

}  // namespace

void WinMatch(Driver& game) {
  if (game.SceneName() == scene::kMatchMaking) {
    game.Frame();
    Match().SetOpener(Turn::PLAYER_1);
    game.WaitUntil([] { return static_cast<bool>(BoardGeometry::Instance); });
  }
  StopTheSwing(game);
  const Vec2 far_pocket = Board()._Pockets[1]->position();
  Pot(game, LeaveOneEasyMan(game, far_pocket), far_pocket);
  game.WaitUntil([] { return Match().mWinningPalyer == Match().pMyPlayer; }, 20, "the win");
}

void WinAndGoHome(Driver& game, int page) {
  TapPastAds(game, "DiscPool");
  for (int i = 0; i < page; ++i) TapPastAds(game, "NextTable");
  TapPastAds(game, "Play");
  game.WaitForScene(scene::kMatchMaking);
  WinMatch(game);
  TapPastAds(game, "ResultHome");
  game.Wait(0.5);
  if (game.CanTap("AdClose")) game.Tap("AdClose");
}

}  // namespace carrom
