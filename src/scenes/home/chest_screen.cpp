/*
 * Lays out the screen on which a chest is opened and its cards are dealt, and joins its buttons to
 * the ceremony. Everything but the flights stands on a canvas that starts hidden: a layer that
 * takes taps, then the table with the chest, the cards and the texts. The clips Open, Summary and
 * Leave act on the canvas as a whole and reach the ceremony through the view. Binding comes later,
 * as it needs a ceremony that has been made from this view.
 */
#include "scenes/home/chest_screen.h"

#include "progression/flight/effect_controllers.h"
#include "scenes/home/chest_box.h"
#include "scenes/home/chest_cards.h"
#include "scenes/home/equipment_cards.h"
#include "shell/ui/flourishes.h"
#include "shell/ui/safe_area.h"
#include "shell/ui/wallet_counter.h"

namespace carrom {
namespace {

using View = ChestCeremony::View;

// Shared by the title and the power panel, which comes down over it.
constexpr float kTitleY = -672;

void BuildSurplusBanner(Node& table, View& view) {
  Node& banner = kit::Panel(table, "UI/Toast", at::Centre(0, 316, 800, 112));
  banner.Hide();
  // Made clear at the start of the clip, so that the banner fades in afresh and does not flash up
  // whole first.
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
  // From 200 higher up, at -872; the panel enters from there and leaves to there.
  constexpr Vec2 kAbove = kPlace - Vec2{0, 200};
  Node& drop = table.AddChild("ChestPower", at::Centre(0, 0, 900, 130));
  drop.Hide();
  PowerPanel& panel = BuildPowerPanel(drop);

  // The animator and the component have a node of their own, as the Out clip ends by hiding the
  // panel and must not hide them with it.
  Node& host = table.AddChild("PowerDrop");
  Animator& animator = host.Add<Animator>();
  animator
      .Define("In",
              [&drop, kPlace, kAbove] {
                // Sets the place and the opacity but does not show the panel, which is hidden at
                // first and after each Out. Whoever plays this has to show it.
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

/// The name of the chest, which comes once the chest has fallen past. Returns the line under it.
Node& BuildTitle(Node& table, View& view) {
  constexpr float kDelay = 0.3f;
  // The title comes after 0.3 seconds and the line under it after 0.6.
  view.title =
      kit::Text(table, "", at::Centre(0, kTitleY, 800, 110), theme::kTitle.Sized(84).Colored(theme::kReward));
  kit::PopIn(view.title->node(), kDelay);
  Node& line = kit::Text(table, "Your rewards", at::Centre(0, kTitleY + 112, 800, 64), theme::kButton).node();
  kit::PopIn(line, 2 * kDelay);
  return line;
}

// Takes the clips of the chest by reference but copies them into its own, because the caller holds
// them in a local variable.
Animator& BuildClips(Node& canvas, Node& summary_line, const ChestBoxClips& chest) {
  constexpr float kFadeSeconds = 0.2f;
  return canvas.Add<Animator>()
      .Define("Open",
              [&canvas, &summary_line, chest] {
                // Open does not show the canvas, it just makes it clear and fades it in while the
                // chest plays. The summary line is hidden again here, in case an earlier chest
                // left it showing.
                canvas.opacity = 0;
                summary_line.Hide();
                return tween::Fade(canvas, 1, kFadeSeconds).With(chest.open());
              })
      .Define("Summary",
              [&summary_line, chest] {
                summary_line.Show();
                return chest.vanish();
              })
      .Define("Leave",
              [&canvas] { return tween::Fade(canvas, 0, kFadeSeconds).Then([&canvas] { canvas.Hide(); }); });
}

// The hint and the button overlap: the text spans 725 to 795 and the button 674 to 806. They are
// meant to be shown in turn.
void BuildFooter(Node& table, View& view) {
  constexpr float kY = 750;
  view.Tapchesttocollect = kit::Text(table, "", at::Centre(0, kY + 10, 800, 70), theme::kButton);
  kit::Pulse(view.Tapchesttocollect->node());
  view.FooterObj = table.AddChild("Footer", at::Centre(0, kY - 10, 0, 0));
  kit::PopIn(*view.FooterObj);
  kit::TextButton(*view.FooterObj, "ChestContinue", at::Centre(0, 0, 460, 132), kit::Tone::kGo, "Continue");
}

}  // namespace

View BuildChestScreen(Node& screen) {
  Node& host = screen.AddChild("ChestScreen", at::Fill());
  host.order = theme::order::kPanel;
  Node& canvas = host.AddChild("ChestMainCanvas", at::Fill());
  canvas.Hide();
  kit::Backdrop(canvas).color = Color::Hex(0x8C9CC8);

  // Added before the table, so that it lies under the cards and leaves their buttons free to be
  // pressed.
  View view{.ChestMainCanvas = canvas, .BgButtonClick = canvas.AddChild("ChestTap", at::Fill())};
  view.BgButtonClick->Add<Button>();
  Node& table = canvas.AddChild("Table", at::Fill());

  // Has to come before the cards, because it fills view.BoxObj, and each card is revealed from the
  // open box.
  const ChestBoxClips chest = BuildChestBox(table, view);
  for (int card = 0; card < kCardCount; ++card)
    view.AllDisplayCardObj[card] = BuildRewardCard(table, static_cast<Card>(card), view.BoxObj.open->node());
  view.MiddleObj = BuildClips(canvas, BuildTitle(table, view), chest);
  // After the title, so that the panel lies over it.
  view.power = BuildPowerDrop(table);
  BuildSurplusBanner(table, view);
  BuildFooter(table, view);
  BuildCounters(AddSafeArea(canvas), view);

  // Beside the canvas and not in it, so that flights are not faded and hidden along with it by the
  // Leave clip.
  host.AddChild("ChestFlights", at::Fill()).Add<EffectController1>();
  return view;
}

void BindChestScreen(const View& view, ChestCeremony& ceremony) {
  const auto& cards = view.AllDisplayCardObj;
  view.BgButtonClick->Get<Button>()->OnClick(ceremony, &ChestCeremony::BgBtnClickMethod);
  // Finds the button by searching the footer, which therefore has to go on holding just the one.
  view.FooterObj->GetInChildren<Button>()->OnClick(ceremony, &ChestCeremony::Leave);
  // The back key does the same as Continue.
  view.ChestMainCanvas->Add<BackKey>([&ceremony] { ceremony.Leave(); });
  // Only strikers are bound, as a puck card is built without an upgrade button.
  cards[kFirstStrikerCard].item->upgrade_button().OnClick(ceremony,
                                                          &ChestCeremony::Shooter1NumberUpgradeBtnMethod);
  cards[kSecondStrikerCard].item->upgrade_button().OnClick(ceremony,
                                                           &ChestCeremony::Shooter2NumberUpgradeBtnMethod);
  cards[kQuestionMarkCard].mystery->GetInChildren<Button>()->OnClick(
      ceremony, &ChestCeremony::QuestionMarkVideoBtnMethod);
}

}  // namespace carrom
