#include "scenes/match/opponent.h"

#include "bot/ai_bot.h"
#include "bot/profile/opponent_profile.h"
#include "bot/search/masks.h"
#include "engine/storage/json.h"
#include "match/controller/game_manager.h"
#include "shell/audio/audio_ref.h"
#include "shell/screens/variant.h"

namespace carrom {
namespace {

// A full hit sends the striker after the piece, and into the pocket too if the line runs through its middle.
// So the markers lie beside the pockets, behind the top and bottom cushions: on that line a man glances in at
// the jaw, and the wider striker is thrown clear. `x` and `y` are from a pocket's centre, away from the
// board's.
void BuildPocketMarkers(const Board& board, const Json& tuning) {
  const float radius = tuning["radius"].Float(0.001f, measure::kPocketRadius);
  const Vec2 outwards{tuning["x"].Float(-1, 1), tuning["y"].Float(-1, 1)};
  for (const Handle<Pockets>& pocket : board.geometry._Pockets) {
    Node& hole = pocket->node();
    const Vec2 corner{std::copysign(1.f, hole.position().x), std::copysign(1.f, hole.position().y)};
    Node& marker = hole.AddChild(hole.name, at::Point(outwards * corner));
    marker.tag = kBotPotTag;
    marker.layer = layer::kPocketMarker;
    marker.Add<Collider>(Shape::Circle(radius), Collider::Role::kArea);
  }
}

}  // namespace

void BuildBot(const Board& board, Rotate3& swing, Variant variant) {
  const Json data = LoadData("Bot");
  BuildPocketMarkers(board, data["pocket_marker"]);
  // A piece's edge lanes must start outside it.
  const AIBot::Tuning tuning{
      .m_BotMovementSpeed = data["sweep_speed"][InfoOf(variant).scene].Float(1, 100),
      .AIBallRadius = data["piece_lane_half_width"].Float(measure::kManRadius + 0.001f, 1),
      .StrikerBallRadius = measure::kStrikerRadius};
  board.controls.AddChild("Bot").Add<AIBot>(tuning, swing);
}

void BuildOpponentProfile(const Hud& hud) {
  const kit::ProfileCardView card = kit::ProfileCard(hud.overlays, "OpponentProfile", "Opponent");
  card.popup->node().Add<OpponentPlayingProfile>(card);
  card.popup->node().Add<OpponentPlayerState>(card);
  hud.avatars[IndexOf(Turn::PLAYER_2)]->OnClick([popup = card.popup] {
    PlayClick();
    popup->Open();
  });
}

}  // namespace carrom
