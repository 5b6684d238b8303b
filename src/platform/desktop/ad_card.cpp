/*
 * Shows a playing tip over the whole screen in place of an advertisement, and a slim strip in
 * place of a banner. Show builds the one card, holds game time and reports the opening; OnUpdate
 * runs a video's countdown up to the reward, and Close lets time go on and reports the end.
 * Reports are posted rather than called directly, so the listener never runs inside the call that
 * causes them.
 */
#include "platform/desktop/ad_card.h"

#include <fmt/format.h>

#include "engine/app.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "platform/desktop/overlay.h"
#include "platform/desktop/reports.h"
#include "platform/desktop/tips.h"

namespace platform {

using namespace engine;
using namespace overlay;

void AdCard::Show(Kind kind, Listener listener) {
  if (shown_) return Post([listener] { listener(AdReport::kFailedToShow); });
  shown_ = AddRoot("AdCard", at::Fill(), kAdCard).Add<AdCard>(std::move(listener));
  shown_->Build(kind);
  Time().held = true;
  // A finger that is still aiming must not shoot from under the card.
  Post([] {
    if (Input& input = App::Current().input(); input.IsPointerHeld()) input.CancelTouches();
  });
  shown_->Report(AdReport::kOpened);
}

void AdCard::Build(Kind kind) {
  const auto close = [this] { Close(); };
  const Tip& tip = NextTip();
  node().Add<BackKey>(close);
  AddPicture(node(), "UI/Cloth", at::Fill()).fit = Image::Fit::kCover;
  AddPicture(node(), "Logo", at::Centre(0, -700, 490, 300));

  Node& sheet = AddSheet(node(), tip.title, at::Centre(0, 20, 920, 980), "AdClose", close);
  Image& rays = AddPicture(sheet, "UI/Rays", at::Top(0, 360, 560, 560));
  rays.color = kGold;
  rays_ = rays.node();
  sheet.AddChild("Art", at::Top(0, 360, 420, 360)).Add<Image>(tip.picture);
  AddText(sheet, tip.text, at::Bottom(0, -230, 760, 280), kSentence.Sized(48).Colored(kPlum));

  if (kind == Kind::kStill) {
    node().Add<Button>().OnClick(close);
    AddText(node(), "Tap to continue", at::Centre(0, 640, 800, 80), kHeading.Sized(48));
    return;
  }
  node().Add<Control>();
  countdown_ = AddText(node(), "", at::Centre(0, 610, 800, 80), kHeading.Sized(48));
  Node& track = AddPicture(node(), "UI/BarTrack", at::Centre(0, 695, 720, 44)).node();
  progress_ = AddPicture(track, "UI/BarFillVideo", at::Fill(5));
  AddText(node(), "Close it early and there is no reward.", at::Centre(0, 780, 900, 60), kSentence);
  ShowCountdown();
}

void AdCard::OnUpdate() {
  constexpr float kRayDegreesPerSecond = 22.5f;
  // The reward is reported on the frame that reaches five seconds and the card closes on the next,
  // so the reward goes out before the close.
  if (rewarded_) return Close();
  // Game time is held while the card is up, so real time is counted.
  seconds_ += Time().real_delta;
  rays_->rotation = seconds_ * kRayDegreesPerSecond;
  if (!countdown_) return;
  ShowCountdown();
  rewarded_ = seconds_ >= kVideoSeconds;
  if (rewarded_) Report(AdReport::kRewarded);
}

void AdCard::ShowCountdown() {
  // Rounded up and never below 1: after 0.3 s it reads 5, after 4.2 s it reads 1, and a frame that
  // lands at 5.1 s still reads 1.
  countdown_->text = fmt::format("Reward in {}", std::max(std::ceil(kVideoSeconds - seconds_), 1.f));
  progress_->fill = seconds_ / kVideoSeconds;
}

void AdCard::Close() {
  // A second call finds shown_ already cleared and does nothing, so the end is reported once.
  if (shown_ != this) return;
  shown_ = nullptr;
  Time().held = false;
  node().Hide();
  node().Destroy();
  Report(AdReport::kClosed);
}

void AdCard::Report(AdReport report) const {
  // The listener is copied, since the card may be destroyed before the post runs.
  Post([listener = listener_, report] { listener(report); });
}

Node& BuildBannerStrip() {
  const Tip& tip = NextTip();
  Node& strip = AddRoot("AdBanner", at::BottomStrip(0, 135), kBanner);
  Node& well = AddPicture(strip, "UI/Well", at::Centre(0, 0, 1040, 112)).node();
  well.AddChild("Art", at::Left(66, 0, 92, 92)).Add<Image>(tip.picture);
  AddText(well, tip.title, at::Fill(130, 10, 24, 64),
          kHeading.Sized(30).Colored(kGold).Aligned(Align::kLeft));
  AddText(well, tip.text, at::Fill(130, 50, 24, 12), kSentence.Sized(28).Aligned(Align::kLeft));
  return strip;
}

}  // namespace platform
