/*
 * Builds the pieces of interface that show the ring prizes and the price, reading both from the
 * lucky_shot constants so that the figures agree with the game.
 */
#include "scenes/minigame/lucky_shot_parts.h"

#include "minigame/lucky_shot/prizes.h"
#include "shell/ui/flourishes.h"

namespace carrom {

Node& PrizeRow(Node& parent, const Box& box) {
  Node& row = parent.AddChild("Prizes", box);
  // In a row 820 wide the pitch is about 273, and the prizes stand at -273, 0 and 273. Starting
  // one pitch to the left centres the row only for three rings.
  const float pitch = row.Size().x / lucky_shot::kRings.size();
  for (float x = -pitch; const lucky_shot::Ring& ring : lucky_shot::kRings) {
    const kit::AmountView prize = kit::Amount(row, ring.picture, at::Centre(x, 0, pitch - 14, row.Size().y));
    kit::Art(prize.icon->node(), kit::kCoinIcon, {.stretch = {0.56f, 0.56f}});
    prize.amount->text = std::to_string(ring.coins);
    prize.amount->style.size = 44;
    x += pitch;
  }
  return row;
}

Node& LuckyShotPoster(Node& parent) {
  Node& poster = parent.AddChild("Poster", at::Top(0, 270, 800, 520));
  // The window takes 400 of the 520 and the prizes 96, leaving 24 between them.
  Node& window = kit::Panel(poster, "UI/CardWindowEpic", at::TopStrip(0, 400));
  kit::Bob(kit::Art(window, "LuckyShot/Banner", at::Centre(0, 4, 560, 360)).node(), 8, 2.6f);
  kit::Twinkles(window, at::Fill(50), 4);
  PrizeRow(poster, at::BottomStrip(0, 96));
  return poster;
}

Button& PricedButton(Node& parent, std::string name, const Box& box, std::string caption) {
  constexpr float kPriceWidth = 160;
  Button& button = kit::TextButton(parent, std::move(name), box, kit::Tone::kGo, std::move(caption));
  // The caption gives up the right 160 of the face, which is where the price goes.
  kit::CaptionOf(button).node().box = at::Fill(0, 0, kPriceWidth, 0);
  Node& price = kit::FaceOf(button).AddChild("Price", at::Right(-kPriceWidth / 2 - 6, 0, kPriceWidth, 80));
  kit::Art(price, kit::kDiamondIcon, at::Left(38, 0, 76, 76));
  kit::Text(price, std::to_string(lucky_shot::kPrice.diamonds), at::Fill(78, 0, 0, 0), theme::kButton);
  return button;
}

}  // namespace carrom
