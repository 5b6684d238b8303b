#include "scenes/home/chest_screen.h"

#include "progression/flight/effect_controllers.h"
#include "scenes/home/chest_cards.h"
#include "scenes/home/equipment_cards.h"
#include "shell/ui/flourishes.h"
#include "shell/ui/safe_area.h"
#include "shell/ui/wallet_counter.h"

namespace carrom {
namespace {

using View = ChestCeremony::View;

// Places on the table, which is the middle of the screen. The chest is placed by its foot.
constexpr Vec2 kChestShut{0, 300};
constexpr Vec2 kChestDealing{0, 690};
constexpr Vec2 kChestMouth{0, 500};
constexpr float kShutScale = 1.5f;
constexpr float kDealingScale = 0.86f;
constexpr float kTitleY = -672;
/// The chest stands open this long before its first card leaves.
constexpr float kGapeSeconds = 0.25f;

/// What the clips of the chest move.
struct ChestParts {
  Node& box;
  Node& closed;
  Node& open;
  Node& glow;
  Node& tickets;
  Node& burst;
  Node& flash;
};

/// Rattles `box` from side to side, most in the middle of the time.
Tween Shake(Node& box, float degrees, float seconds) {
  constexpr float kShakesPerSecond = 11;
  const auto rattle = [&box, degrees, seconds](float t) {
    const float swell = Direction(180 * t).y;
    box.rotation = degrees * swell * Direction(360 * kShakesPerSecond * seconds * t).y;
  };
  return tween::Call([] { PlaySound("ChestShake"); }).Then(Tween(seconds, Ease::kLinear, rattle));
}

/// The chest drops in, lands, shakes, and crouches to spring.
Tween Arrive(const ChestParts& chest) {
  constexpr Vec2 kSquash{kShutScale * 1.14f, kShutScale * 0.82f};
  chest.box.SetPosition(kChestShut - Vec2{0, CanvasSize().y * 0.7f});
  chest.box.SetScale(kShutScale);
  chest.box.opacity = 1;
  chest.closed.Show();
  chest.open.Hide();
  chest.burst.Hide();
  chest.glow.SetScale(0);
  chest.tickets.SetScale(0);
  return tween::Move(chest.box, kChestShut, 0.25f, Ease::kInQuad)
      .Then([] { PlaySound("ChestCome"); })
      .Then(tween::Scale(chest.box, kSquash, 0.07f))
      .Then(tween::Scale(chest.box, kShutScale, 0.18f, Ease::kOutBack))
      .Then(Shake(chest.box, 9, 0.6f))
      .With(tween::Scale(chest.glow, 1, 0.6f))
      .Then(tween::Scale(chest.box, kSquash, 0.13f));
}

/// The lid flies open, and the chest makes room for its cards.
Tween Burst(const ChestParts& chest) {
  const auto fly_open = [chest] {
    PlaySound("ChestBurst");
    chest.closed.Hide();
    chest.open.Show();
    chest.burst.Show();
    chest.flash.opacity = 0.7f;
  };
  return tween::Call(fly_open)
      .Then(tween::Fade(chest.flash, 0, kGapeSeconds))
      .With(tween::Scale(chest.box, kShutScale * 1.1f, kGapeSeconds, Ease::kOutBack))
      .Then(tween::Move(chest.box, kChestDealing, 0.4f, Ease::kOutCubic))
      .With(tween::Scale(chest.box, kDealingScale, 0.4f, Ease::kOutBack))
      .With(tween::Delay(0.2f).Then(tween::Scale(chest.tickets, 1, 0.26f, Ease::kOutBack)));
}

/// The emptied chest shuts and sinks away.
Tween Depart(const ChestParts& chest) {
  PlaySound("ChestGone");
  chest.closed.Show();
  chest.open.Hide();
  return tween::Scale(chest.glow, 0, 0.3f)
      .Then(tween::Move(chest.box, kChestDealing + Vec2{0, 420}, 0.5f, Ease::kInBack))
      .With(tween::Fade(chest.box, 0, 0.5f, Ease::kInCubic));
}

/// The stack of cards that are still to come. Returns what springs up when the chest has opened.
Node& BuildTickets(Node& table, View& view) {
  Node& spring = table.AddChild("Tickets", at::Centre(300, 570, 116, 164));
  view.TicketObj = spring.AddChild("Stack", at::Fill());
  Node& stack = *view.TicketObj;
  for (const float lean : {-12.f, 10.f}) kit::Panel(stack, "Cards/Back", at::Fill()).rotation = lean;
  Node& top = kit::Panel(stack, "Cards/Back", at::Fill());
  view.tickets_left = kit::Text(kit::Panel(top, "UI/Badge", at::TopRight(-4, 8, 80, 80)), "", at::Fill(10),
                                theme::kButton.Sized(44));
  view.ticket_animator = stack.Add<Animator>().Define("Take", [&top] {
    return tween::Scale(top, 1.25f, 0.08f).Then(tween::Scale(top, 1, 0.25f, Ease::kOutBack));
  });
  return spring;
}

void BuildChest(Node& table, Node& flash, View& view) {
  Node& box = table.AddChild("Chest", {.size = {496, 456}, .pivot = {0.5f, 0.95f}});
  Node& glow = box.AddChild("Glow", at::Centre(0, 30, 0, 0));
  kit::Rays(glow, at::Centre(0, 0, 900, 900), theme::kReward.WithAlpha(0.8f));
  kit::Art(glow, "UI/Glow", at::Centre(0, 0, 640, 640), theme::kReward.WithAlpha(0.7f));
  view.closed_chest = kit::Art(box, "", at::Fill());
  view.open_chest = kit::Art(box, "", at::Fill());

  Node& burst = table.AddChild("Burst", at::Centre(0, 0, 0, 0));
  kit::CoinFountain(burst, {}).Show();
  kit::Sparks(burst, {}).Show();

  const ChestParts chest{
      box, view.closed_chest->node(), view.open_chest->node(), glow, BuildTickets(table, view), burst, flash};
  view.MiddleObj = table.Add<Animator>()
                       .Define("Open",
                               [chest] {
                                 const Tween until_burst =
                                     tween::Delay(ChestCeremony::kFirstCardSeconds - kGapeSeconds);
                                 return until_burst.With(Arrive(chest)).Then(Burst(chest));
                               })
                       .Define("Summary", [chest] { return Depart(chest); });
}

void BuildSurplusBanner(Node& table, View& view) {
  Node& banner = kit::Panel(table, "UI/Toast", at::Centre(0, 316, 800, 112));
  banner.Hide();
  banner.Add<PlayWhileShown>([&banner] {
    banner.opacity = 0;
    return tween::Fade(banner, 1, 0.2f);
  });
  kit::Text(banner, "Spare pieces pay", at::Fill(50, 8, 340, 16), theme::kBody.Sized(42));
  view.RepeatedPieces = banner;
  view.surplus = kit::Amount(banner, kit::kCoinIcon, at::Right(-180, -3, 280, 84));
  view.surplus.amount->style = theme::kButton.Colored(theme::kReward);
}

/// It covers the title while it is there.
ChestCollectionPower& BuildPowerDrop(Node& table) {
  constexpr Vec2 kPlace{0, kTitleY};
  constexpr Vec2 kAbove = kPlace - Vec2{0, 200};
  Node& drop = table.AddChild("ChestPower", at::Centre(0, 0, 900, 130));
  drop.Hide();
  PowerPanel& panel = BuildPowerPanel(drop);

  Node& host = table.AddChild("PowerDrop");
  Animator& animator = host.Add<Animator>();
  animator
      .Define("In",
              [&drop, kPlace, kAbove] {
                drop.SetPosition(kAbove);
                drop.opacity = 0;
                return tween::Move(drop, kPlace, 1, Ease::kOutQuart).With(tween::Fade(drop, 1, 0.3f));
              })
      .Define("Out", [&drop, kAbove] {
        return tween::Delay(1.5f)
            .Then(tween::Move(drop, kAbove, 0.5f, Ease::kInBack))
            .With(tween::Fade(drop, 0, 0.5f, Ease::kInCubic))
            .Then([&drop] { drop.Hide(); });
      });
  return host.Add<ChestCollectionPower>(ChestCollectionPower::View{drop, panel, animator});
}

void BuildCounters(Node& safe_area, View& view) {
  Node& bar = kit::Panel(safe_area, "UI/Header", at::TopStrip(0, 168));
  view.CoinParticleImage = kit::Counter(bar, Purse::kCoins, at::Centre(-150, -8, 320, 88)).icon;
  view.DiamondParticleImage = kit::Counter(bar, Purse::kDiamonds, at::Centre(180, -8, 260, 88)).icon;
}

void BuildFooter(Node& table, View& view) {
  constexpr float kY = 750;
  view.Tapchesttocollect =
      kit::Text(table, "Tap to collect", at::Centre(0, kY + 10, 800, 70), theme::kButton).node();
  kit::Pulse(*view.Tapchesttocollect);
  view.FooterObj = table.AddChild("Footer", at::Centre(0, kY - 10, 0, 0));
  kit::PopIn(*view.FooterObj);
  kit::TextButton(*view.FooterObj, "ChestContinue", at::Centre(0, 0, 460, 132), kit::Tone::kGo, "Continue");
}

void Bind(const View& view, ChestCeremony& ceremony) {
  const auto& cards = view.AllDisplayCardObj;
  view.BgButtonClick->Get<Button>()->OnClick(ceremony, &ChestCeremony::BgBtnClickMethod);
  view.FooterObj->GetInChildren<Button>()->OnClick(ceremony, &ChestCeremony::Leave);
  view.ChestMainCanvas->Add<BackKey>([&ceremony] { ceremony.Leave(); });
  cards[kFirstStrikerCard].item->upgrade_button().OnClick(ceremony,
                                                          &ChestCeremony::Shooter1NumberUpgradeBtnMethod);
  cards[kSecondStrikerCard].item->upgrade_button().OnClick(ceremony,
                                                           &ChestCeremony::Shooter2NumberUpgradeBtnMethod);
  cards[kQuestionMarkCard].mystery->GetInChildren<Button>()->OnClick(
      ceremony, &ChestCeremony::QuestionMarkVideoBtnMethod);
}

}  // namespace

ChestCeremony& BuildChestScreen(Node& screen) {
  Node& host = screen.AddChild("ChestScreen", at::Fill());
  host.order = theme::order::kPanel;
  Node& canvas = host.AddChild("ChestMainCanvas", at::Fill());
  canvas.Hide();
  kit::Backdrop(canvas).color = Color::Hex(0x8C9CC8);

  View view{.ChestMainCanvas = canvas, .BgButtonClick = canvas.AddChild("ChestTap", at::Fill())};
  view.BgButtonClick->Add<Button>();
  Node& table = canvas.AddChild("Table", at::Fill());
  Node& flash = canvas.AddChild("Flash", at::Fill());
  flash.Add<Block>(Color::Hex(0xFFD98A)).blend = Blend::kAdditive;
  flash.opacity = 0;

  BuildChest(table, flash, view);
  for (int card = 0; card < kCardCount; ++card)
    view.AllDisplayCardObj[card] = BuildRewardCard(table, static_cast<Card>(card), kChestMouth);
  view.title =
      kit::Text(table, "", at::Centre(0, kTitleY, 800, 110), theme::kTitle.Sized(84).Colored(theme::kReward));
  view.power = BuildPowerDrop(table);
  BuildSurplusBanner(table, view);
  BuildFooter(table, view);
  BuildCounters(AddSafeArea(canvas), view);

  host.AddChild("ChestFlights", at::Fill()).Add<EffectController1>();
  auto& ceremony = host.Add<ChestCeremony>(view);
  Bind(view, ceremony);
  return ceremony;
}

}  // namespace carrom
