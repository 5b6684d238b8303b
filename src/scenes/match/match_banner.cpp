/*
 * Builds a hidden band across the screen and the one clip, "In", that sweeps words over it.
 * Headline, opening line, hint and second line all lie in one node, so a single move carries
 * whichever of them are in use. The texts start empty and have to be set before the clip is
 * played, since its length depends on them.
 */
#include "scenes/match/match_banner.h"

namespace carrom {
namespace {

Node& AddBand(Node& screen) {
  constexpr float kEdge = 7;
  Node& band = screen.AddChild("MatchBanner", {.position = {0, -60}, .size = {0, 250}, .stretch = {1, 0}});
  // One below the panels, so that an open menu covers the band.
  band.order = theme::order::kPanel - 1;
  band.Hide();
  band.Add<Block>(theme::kPlum.WithAlpha(0.88f));
  kit::Art(band, "UI/Glow", at::Fill(), theme::kAlert.WithAlpha(0.55f)).fit = Image::Fit::kStretch;
  for (const Box& edge : {at::TopStrip(0, kEdge), at::BottomStrip(0, kEdge)})
    band.AddChild("Edge", edge).Add<Block>(theme::kReward);
  return band;
}

Tween Sweep(Node& band, Node& words, float hold_seconds) {
  const float width = band.Size().x;
  band.Show();
  band.scale.y = 0;
  // The words start one band width to the left and leave by as much to the right. Each sweep
  // resets its start values, so it can be played again.
  words.SetPosition({-width, 0});
  return tween::Scale(band, 1, 0.16f)
      .With(tween::Move(words, {}, 0.3f, Ease::kOutBack))
      .Then(tween::Delay(hold_seconds))
      .Then(tween::Move(words, {width, 0}, 0.2f, Ease::kInQuad))
      .Then(tween::Scale(band, Vec2{1, 0}, 0.12f, Ease::kInQuad))
      .Then([&band] { band.Hide(); });
}

}  // namespace

UIResultScreen::Banner BuildMatchBanner(Node& screen) {
  Node& band = AddBand(screen);
  Node& words = band.AddChild("Words", at::Centre(0, 0, 1000, 250));
  const Box second_line = at::Centre(0, 62, 1000, 64);
  Node& hint = words.AddChild("Hint", second_line);
  kit::Text(hint, "with the", at::Centre(-160, 0, 300, 64), theme::kButton.Aligned(Align::kRight));
  kit::Text(hint, "men", at::Centre(240, 0, 300, 64), theme::kButton.Aligned(Align::kLeft));

  const TextStyle headline = theme::kTitle.Colored(theme::kReward);
  // The animator has a node of its own because the band is hidden between sweeps.
  UIResultScreen::Banner banner{
      .TurnTextBg = screen.AddChild("MatchBannerMotion").Add<Animator>(),
      .TurnTxt = kit::Text(words, "", at::Fill(), headline.Sized(130)),
      .YouStart = kit::Text(words, "", at::Centre(0, -40, 1000, 120), headline.Sized(96)),
      .PotThe = hint,
      .Scoreatleast12firsttowin = kit::Text(words, "", second_line, theme::kButton),
      .PuckImage = kit::Art(hint, "", at::Centre(40, 2, 76, 76))};
  // The label's handle is copied, as `banner` is a local that the clip outlives. Its text is read
  // at each play: empty holds for 0.6 seconds, anything else for 1.1.
  banner.TurnTextBg->Define("In", [&band, &words, opening = banner.YouStart] {
    // The opening has two lines to read.
    return Sweep(band, words, opening->text.empty() ? 0.6f : 1.1f);
  });
  return banner;
}

}  // namespace carrom
