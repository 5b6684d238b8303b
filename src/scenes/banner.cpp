/*
 * Builds the achievement banner, hidden, and hands its parts to the PlayModeAchivment on the host
 * node. Showing the banner is what starts its motion, so no separate call to play it is needed.
 */
#include "scenes/banner.h"

#include "progression/achievements/play_mode_achivment.h"
#include "shell/ui/flourishes.h"
#include "shell/ui/kit.h"
#include "shell/ui/safe_area.h"

namespace carrom {
namespace {

/// Drops `banner` in whenever it is shown, and lifts it out just before it is hidden.
void DropInAndOut(Node& banner) {
  constexpr float kInSeconds = 0.4f;
  constexpr float kOutSeconds = 0.25f;
  // The resting place is copied now, since the motion changes the position. With a gap of 16 it
  // lies 109 below the safe area's top, so its negative puts the lower edge 16 above it.
  banner.Add<PlayWhileShown>([&banner, rest = banner.position()] {
    banner.SetPosition(-rest);
    // Drop, wait and lift add up to kShownSeconds, so the banner is out just as its time ends.
    return tween::Move(banner, rest, kInSeconds, Ease::kOutBack)
        .Then(tween::Delay(PlayModeAchivment::kShownSeconds - kInSeconds - kOutSeconds))
        .Then(tween::Move(banner, -rest, kOutSeconds, Ease::kInQuad));
  });
}

}  // namespace

void BuildBanner(Node& canvas, float gap) {
  constexpr Vec2 kSize{810, 186};  // narrow enough to leave a popup's cross in sight
  Node& host = canvas.AddChild("AchievementBanner", at::Fill());
  host.order = theme::order::kNotice;

  Node& banner =
      kit::Panel(AddSafeArea(host), "UI/CardLegendary", at::Top(0, gap + kSize.y / 2, kSize.x, kSize.y));
  banner.Hide();
  DropInAndOut(banner);
  Node& well = kit::Panel(banner, "UI/Well", at::Fill(16, 16, 16, 34));
  // Cuts off the rays, which are far taller than the well. The emblem hangs on the banner itself
  // and so may overlap the edge.
  well.clips = true;
  kit::Rays(well, at::Left(88, 0, 420, 420), theme::kReward.WithAlpha(0.7f));
  Image& emblem = kit::Art(banner, "", at::Left(104, -9, 156, 156));
  kit::PopIn(emblem.node(), 0.25f);
  kit::Twinkles(banner, at::Left(104, -9, 200, 160), 3);

  const TextStyle text = theme::kName.Aligned(Align::kLeft);
  host.Add<PlayModeAchivment>(PlayModeAchivment::View{
      .AchivmentObject = banner,
      .AchivUnlock = kit::Text(banner, "", at::Fill(210, 28, 40, 112), text.Colored(theme::kReward)),
      .AchivTitle = kit::Text(banner, "", at::Fill(210, 74, 40, 48), text.Sized(46)),
      .emblem = emblem});
}

}  // namespace carrom
