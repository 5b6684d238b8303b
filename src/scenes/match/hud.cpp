/*
 * Puts up the match's display as one tree: a header with both side panels and the stakes, and a
 * footer with the shot hint. The builders hand back the labels and nodes that belong to the view
 * for UIHUD, so they run before it is added. The board's geometry is filled on the way: each panel
 * writes to its own side's entry, and the stakes join what is hidden in pass-and-play.
 */
#include "scenes/match/hud.h"

#include "match/controller/game_manager.h"
#include "scenes/match/side_panel.h"
#include "shell/screens/hud/shot_hint.h"
#include "shell/screens/hud/ui_hud.h"
#include "shell/ui/kit.h"
#include "shell/ui/safe_area.h"

namespace carrom {
namespace {

/// The room that a tall screen has to spare, above the board and again below it.
float Slack() { return (CanvasSize().y - 1920) / 2; }

// On a canvas 2400 high Slack() is 240, so y is 228 + 180 = 408, or 116 + 180 = 296 in
// pass-and-play.
Node& BuildHeader(Node& parent) {
  // In pass-and-play, player 2's slider lies between the panels and the board.
  const float y = (Match().IsPassAndPlay() ? 116 : 228) + Slack() * 0.75f;
  return AddSafeArea(parent).AddChild("Header", at::Top(0, y, 1080, 200));
}

Label& BuildPrize(Node& stakes) {
  kit::Rays(stakes, at::Centre(0, -70, 300, 300), Color::Hex(0x5FF2E6, 0.55f));
  Node& plaque = kit::Panel(stakes, "Match/PrizePlaque", at::Centre(0, -18, 220, 240));
  kit::Text(plaque, "PRIZE", at::Centre(0, 26, 150, 30), theme::kInk.Sized(24).Colored(kWhite));
  return kit::Text(plaque, "", at::Centre(0, 66, 156, 56), theme::kButton.Colored(theme::kReward));
}

void BuildHint(Node& footer, float y) {
  Node& pill = kit::Art(footer, "UI/Pill", at::Centre(0, y, 540, 68), kWhite.WithAlpha(0.8f)).node();
  pill.opacity = 0;
  pill.Add<ShotHint>(kit::Text(pill, "", at::Fill(30, 6, 30, 6), theme::kBody));
}

void BuildPointsLegend(Node& footer) {
  const TablePucksData pictures = Match().PucksData();
  const std::pair<Picture, const char*> entries[] = {
      {pictures._Black, "10"}, {pictures._White, "20"}, {pictures._Queen, "50"}};
  // The pairs are centred on -130, 0 and 130, with the picture 26 to the left and the figure 26 to
  // the right: the first pair lies at -156 and -104.
  float x = -130;
  for (const auto& [picture, points] : entries) {
    kit::Art(footer, "", at::Centre(x - 26, 58, 44, 44)).picture = picture;
    kit::Text(footer, points, at::Centre(x + 26, 58, 56, 44), theme::kLabel.Sized(32));
    x += 130;
  }
}

}  // namespace

Hud BuildHud(Node& canvas, BoardGeometry& geometry, Variant variant) {
  const bool free_style = variant == Variant::kFreeStyle;
  Node& root = canvas.AddChild("Hud", at::Fill());
  Node& in_game = root.AddChild("InGame", at::Fill());
  Node& header = BuildHeader(in_game);
  Node& footer = in_game.AddChild("Footer", at::Bottom(0, -232 - Slack() / 2, 1080, 140));

  Node& stakes = header.AddChild("Stakes", at::Fill());
  geometry.hidden_in_pass_and_play.emplace_back(stakes);
  const UIHUD::View view{
      ._Profiles = {BuildSidePanel(header, Turn::PLAYER_1, free_style, geometry.sides[0]),
                    BuildSidePanel(header, Turn::PLAYER_2, free_style, geometry.sides[1])},
      ._CoinText = BuildPrize(stakes),
      ._CurrencyText = kit::Amount(stakes, kit::kCoinIcon, at::Centre(0, -178, 230, 60)).amount,
      ._InGameHUD = in_game};
  // The component sits on the root, so hiding the in-game part does not hide its own node.
  root.Add<UIHUD>(view);

  // Ten higher in free style: the pill then ends at -10 + 34 = 24, and the legend's pictures begin
  // at 58 - 22 = 36.
  BuildHint(footer, free_style ? -10 : 0);
  if (free_style) BuildPointsLegend(footer);
  return {header,
          footer,
          in_game,
          *view._Profiles[0].m_TxtName,
          {view._Profiles[0].avatar_button, view._Profiles[1].avatar_button}};
}

}  // namespace carrom
