/*
 * Builds the wheel's page and the popup that shows the prize. The builders run one after another
 * and store their parts in a single SpinWheel::View, which must be complete before the SpinWheel
 * component is made from it; the clicks are wired last, as they need that component. Much of the
 * movement is kept in named clips, "Spinning" on the lights, "Tick" on the pointer and "Out" on
 * the page, which are defined here and run on request.
 */
#include "progression/wheel/spin_wheel.h"
#include "scenes/home/reward_parts.h"
#include "scenes/home/rewards.h"
#include "shell/screens/ui_game_mode.h"
#include "shell/ui/flourishes.h"
#include "shell/ui/wallet_counter.h"

namespace carrom {
namespace {

using kit::Tone;

// Below the home screen's popups, since a collect may bring a level with it.
constexpr int kResultOrder = theme::order::kPanel + 10;
// One above the result, so the counters stay bright over its scrim while the prize is collected.
constexpr int kCounterOrder = kResultOrder + 1;

/// How a `PrizeKind` is pictured.
struct PrizeLook {
  std::string_view icon;  ///< On the wheel.
  const char* caption;    ///< On the wheel, in place of an amount.
  std::string_view heap;  ///< When it has been won.
};

// Looked up by the number of the kind without a check, so there must be one entry for each
// PrizeKind, in the order of that enum.
constexpr std::array<PrizeLook, 4> kLooks{{{kit::kCoinIcon, nullptr, "Heaps/Coins3"},
                                           {kit::kDiamondIcon, nullptr, "Heaps/Diamonds2"},
                                           {"Icons/Wheel", "+1", "Icons/Wheel"},
                                           {"Icons/Experience", "XP", "Icons/Experience"}}};

const PrizeLook& LookOf(PrizeKind kind) { return kLooks[static_cast<std::size_t>(kind)]; }

void BuildSegment(Node& disc, int segment) {
  const WheelPrize prize = PrizeOfSegment(segment);
  const PrizeLook& look = LookOf(prize.kind);
  Node& spoke = disc.AddChild("Segment" + std::to_string(segment));
  spoke.rotation = anglePerItem * static_cast<float>(segment);
  kit::Art(spoke, look.icon, at::Centre(0, -302, 112, 112));
  kit::Text(spoke, look.caption != nullptr ? look.caption : std::to_string(prize.amount),
            at::Centre(0, -212, 136, 60), theme::kTitle.Sized(54));
}

/// The bulbs take turns, lazily at rest and racing while the flag "Spinning" is on.
Animator& BuildLights(Node& wheel) {
  Node& lights = kit::Art(wheel, "Wheel/Lights", at::Fill()).node();
  const auto chase = [&lights](float seconds) {
    return [&lights, seconds] {
      constexpr float kBulbDegrees = 22.5f;
      return tween::Delay(seconds)
          .Then([&lights] { lights.rotation = kBulbDegrees - lights.rotation; })
          .Looped();
    };
  };
  auto& animator = lights.Add<Animator>();
  animator.Define("Rest", chase(0.6f)).DefineFlag("Spinning", chase(0.09f), chase(0.6f));
  lights.Add<PlayWhileShown>(
      [&animator] { return tween::Call([&animator] { animator.SetTrigger("Rest"); }); });
  return animator;
}

/// The pointer, which the clip "Tick" knocks aside.
Animator& BuildPointer(Node& wheel) {
  Box box = at::Centre(0, -436, 110, 150);
  box.pivot = {0.5f, 46.f / 150};
  Node& pointer = kit::Art(wheel, "Wheel/Pointer", box).node();
  return pointer.Add<Animator>().Define("Tick", [&pointer] {
    // The angle is set and not added to, so ticks in quick succession each start from -24 and
    // cannot push the pointer round.
    pointer.rotation = -24;
    return tween::Rotate(pointer, 0, 0.25f, Ease::kOutBack);
  });
}

/// Returns the wheel with its rim and its pointer.
Node& BuildWheel(Node& page, SpinWheel::View& view) {
  // Or the rays would run ahead of the page as it slides in.
  page.clips = true;
  kit::Rays(page, at::Centre(0, -130, 1500, 1500), theme::kReward.WithAlpha(0.6f));
  kit::Twinkles(page, at::Centre(0, -130, 1000, 1150), 5);
  Node& stand = page.AddChild("Stand", at::Centre(0, -130, 0, 0));
  Node& wheel = stand.AddChild("Wheel", at::Centre(0, 0, 880, 880));
  // The enlargement belongs to this inner node, because the entrance and the exit set the scale of
  // the stand: when the entrance ends at 1, the wheel still measures 880 x 1.14, about 1003 units.
  wheel.SetScale(1.14f);
  // Just the disc with its segments goes in here; the rim, lights, hub and pointer are its
  // siblings and stand still when it turns.
  view.wheel = kit::Art(wheel, "Wheel/Disc", at::Fill()).node();
  for (int segment = 0; segment < kWheelSegments; ++segment) BuildSegment(*view.wheel, segment);
  kit::Art(wheel, "Wheel/Rim", at::Fill());
  view.lights = BuildLights(wheel);
  kit::Art(wheel, "Wheel/Hub", at::Centre(0, 0, 180, 180));
  view.pointer = BuildPointer(wheel);
  return stand;
}

/// The way out: the wheel whirls down to nothing, and the page follows it.
void DefineExit(Popup& screen, Node& wheel) {
  constexpr float kSeconds = UIGameMode::kWheelExitSeconds;
  constexpr float kWhirlSeconds = 0.6f;
  constexpr float kSlideSeconds = 0.65f;
  // The slide waits for kSeconds - 0.65 so that it ends exactly at kWheelExitSeconds, which must
  // not be less than 0.65. If it were 1, the page would set off at 0.35 while the wheel whirls on
  // until 0.6.
  screen.node().Get<Animator>()->Define("Out", [&page = screen.body(), &wheel] {
    return tween::Scale(wheel, 0, kWhirlSeconds, Ease::kInBack)
        .With(tween::Rotate(wheel, 200, kWhirlSeconds, Ease::kInQuad))
        .With(tween::Delay(kSeconds - kSlideSeconds)
                  .Then(tween::Move(page, {CanvasSize().x, 0}, kSlideSeconds, Ease::kInOutCubic)));
  });
  // The exit leaves the wheel at scale 0 and turned by 200, so each showing has to set both anew.
  wheel.Add<PlayWhileShown>([&wheel] {
    wheel.SetScale(0.6f);
    wheel.rotation = 0;
    return tween::Scale(wheel, 1, 0.5f, Ease::kOutBack);
  });
}

void BuildSpinControls(Node& page, SpinWheel::View& view) {
  Node& pill = kit::Panel(page, "UI/Pill", at::Centre(0, 470, 420, 84));
  kit::Art(pill, "Icons/Wheel", at::Left(36, 0, 96, 96));
  kit::Text(pill, "Free spins", at::Centre(0, 0, 220, 56), theme::kName.Sized(42));
  view.FreeSpintxtvalue =
      kit::Text(pill, "", at::Right(-58, 0, 84, 60), theme::kButton.Colored(theme::kReward));

  // Both buttons take the same place, so one of them has to be hidden whenever the other is up.
  const Box box = at::Centre(0, 636, 520, 168);
  Button& spin = kit::TextButton(page, "Spin", box, Tone::kGo, "Spin!");
  Button& video = kit::TextButton(page, "SpinByVideo", box, Tone::kVideo, "Free Spin", kit::kVideoIcon);
  kit::CaptionOf(spin).style = theme::kTitle.Sized(76);
  kit::CaptionOf(video).style = theme::kTitle;
  view.FreespinButton = spin;
  view.WatchVideoSpinButton = video;
}

/// The counters stand where the home screen's do, so that whatever flies to those lands on these.
void BuildCounters(const kit::TitledPopup& sheet, SpinWheel::View& view) {
  Node& bar = *sheet.title.node().parent();
  sheet.title.node().box = at::Fill(150, 0, 660, 20);
  const kit::AmountView coins = kit::Counter(bar, Purse::kCoins, at::Right(-506, -7, 284, 82));
  const kit::AmountView diamonds = kit::Counter(bar, Purse::kDiamonds, at::Right(-246, -7, 224, 82));
  kit::Art(bar, "Icons/Wheel", at::Right(-66, -7, 88, 88));
  coins.root->order = diamonds.root->order = kCounterOrder;
  view.Coinobject = coins.icon;
  view.Diamondobject = diamonds.icon;
}

Node& BuildPrizePicture(Node& paper, PrizeKind kind) {
  const PrizeLook& look = LookOf(kind);
  // A prize whose heap is its wheel icon over again, such as a free spin, gets a height of 240, a
  // real heap 330.
  Node& picture = kit::Art(paper, look.heap, at::Top(0, 160, 396, look.heap == look.icon ? 240 : 330)).node();
  kit::PopIn(picture, 0.15f);
  return picture;
}

/// It opens low enough to leave the pointer and its segment in sight.
void BuildResult(Node& screen, SpinWheel::View& view) {
  const kit::TitledPopup dialog = kit::Dialog(screen, "WheelPrize", "You Won!", {920, 780}, kResultOrder);
  dialog.close.node().Hide();
  dialog.popup.body().SetPosition({0, 370});
  Node& paper = dialog.content;

  Halo(paper, at::Top(0, 170, 600, 600));
  // The four pictures share one place, so one is to be seen at a time. The fountain is a child of
  // the coins and so comes up with that prize alone.
  view.RewardCoin1 = BuildPrizePicture(paper, PrizeKind::kCoins);
  view.RewardDiamond = BuildPrizePicture(paper, PrizeKind::kDiamonds);
  view.RewardFreeSpin2 = BuildPrizePicture(paper, PrizeKind::kFreeSpin);
  view.RewardXp3 = BuildPrizePicture(paper, PrizeKind::kExperience);
  kit::CoinFountain(*view.RewardCoin1, at::Fill()).Show();
  kit::Confetti(dialog.popup.root()).Show();

  const ClaimButtons buttons = BuildClaimButtons(paper, "CollectPrize", "Collect");
  view.RewardBg = dialog.popup;
  view.amount = kit::Text(paper, "", at::Top(0, 386, 700, 120), theme::kTitle.Sized(96));
  view.CollectButton = buttons.plain;
  view.collect_doubled = buttons.doubled;
}

}  // namespace

void BuildPrizeWheel(const HomeLayout& home) {
  const kit::TitledPopup sheet = kit::Sheet(*home.screen, "WheelScreen", "Prize Wheel");
  SpinWheel::View view{.screen = sheet.popup, .FreeSpinRewardtxtvalue = home.wheel.badge};
  // BuildWheel, being an argument, runs before DefineExit and has filled in its part of the view
  // by then.
  DefineExit(sheet.popup, BuildWheel(sheet.content, view));
  BuildSpinControls(sheet.content, view);
  BuildCounters(sheet, view);
  BuildResult(*home.screen, view);

  auto& wheel = sheet.popup.node().Add<SpinWheel>(view);
  view.FreespinButton->OnClick(wheel, &SpinWheel::FreeSpinMethod);
  view.WatchVideoSpinButton->OnClick(wheel, &SpinWheel::WatchVideoFreeSpin);
  view.CollectButton->OnClick(wheel, &SpinWheel::CollectMethod);
  view.collect_doubled->OnClick(wheel, &SpinWheel::Collect2xmethod);
}

}  // namespace carrom
