/*
 * Lays out pieces that several screens share: a header, the column below it, a shine and a stream
 * of coins. Each function adds nodes below the one it is given and returns what the caller still
 * has to fill in, place things in or show.
 */
#include "scenes/table_furniture.h"

#include "match/controller/game_manager.h"
#include "shell/ui/safe_area.h"

namespace carrom {
namespace {

constexpr float kHeaderHeight = 152;

}  // namespace

TableHeader BuildTableHeader(Node& screen) {
  Node& bar = kit::Panel(AddSafeArea(screen), "UI/Header", at::TopStrip(0, kHeaderHeight + 16));
  // Read once, when the bar is built, so the table must have been selected before.
  kit::Text(bar, Match().pSelectedLobbyTableData._LobbyName, at::Left(430, -34, 520, 60),
            theme::kButton.Aligned(Align::kLeft));
  // The emblem and the variant start out empty, for the caller to fill in through these handles.
  return {.emblem = kit::Art(bar, "", at::Left(90, -10, 128, 128)),
          .variant = kit::Text(bar, "", at::Left(430, 20, 520, 40),
                               theme::kLabel.Sized(32).Colored(theme::kReward).Aligned(Align::kLeft)),
          .coins = kit::Amount(bar, kit::kCoinIcon, at::Right(-170, -10, 280, 82))};
}

Node& AddColumn(Node& screen) {
  // Moves the middle by half of the difference between header and banner. With a banner of 100,
  // the column would sit (152 - 100) / 2 = 26 below the middle of the screen.
  return screen.AddChild("Column", at::Centre(0, (kHeaderHeight - theme::kBannerHeight) / 2, 1080, 1630));
}

Node& AddShine(Node& parent, const Box& box, Color tint) {
  Node& shine = parent.AddChild("Shine", box);
  kit::Art(shine, "UI/Glow", at::Fill(), tint.WithAlpha(tint.a / 2)).blend = Blend::kAdditive;
  // Additive like the glow, so that the rays brighten what is behind them and do not cover it.
  kit::Rays(shine, at::Fill(), tint).Get<Image>()->blend = Blend::kAdditive;
  return shine;
}

Node& AddCoinStream(Node& parent, Vec2 from, Vec2 to, float seconds) {
  constexpr float kFlightSeconds = 0.55f;
  constexpr float kInterval = 0.09f;
  constexpr float kWidestBend = 110;
  Node& stream = parent.AddChild("CoinStream");
  stream.Hide();
  const Vec2 across = Rotated(Normalized(to - from), 90);
  // Only coins that can land in time are made. For 1.2 seconds that is eight: the last leaves at
  // 0.63 and lands at 1.18. Below 0.55 seconds there are none.
  for (int i = 0; static_cast<float>(i) * kInterval + kFlightSeconds <= seconds; ++i) {
    Node& coin = kit::Panel(stream, kit::kCoinIcon, at::Centre(0, 0, 76, 76));
    // The bend is drawn once per coin, so a coin keeps its path at every showing. `arc` rises from
    // 0 to 1 and falls back, so each path starts and ends exactly on the line; the coin grows to
    // full size in the first ninth of its flight and shrinks away in the last.
    const auto fly = [&coin, from, to,
                      bend = across * CosmeticRandom().Float(-kWidestBend, kWidestBend)](float t) {
      const float arc = Direction(180 * t).y;
      coin.SetPosition(Lerp(from, to, t) + bend * arc);
      coin.SetScale(Clamp01(3 * arc));
    };
    coin.Add<PlayWhileShown>([&coin, fly, delay = static_cast<float>(i) * kInterval] {
      // Keeps the coin out of sight while it waits for its turn.
      coin.SetScale(0);
      return tween::Delay(delay).Then(Tween(kFlightSeconds, Ease::kInQuad, fly));
    });
  }
  return stream;
}

}  // namespace carrom
