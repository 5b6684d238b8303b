/*
 * Builds the panel that ends a match and hands its parts to UIResultScreen. Both outcomes are laid
 * out beforehand as hidden nodes, one for each winner, so that showing a result takes no building.
 * The component and the banner sit on the outer screen node rather than on the panel, because the
 * banner is needed while the panel is still hidden. Positions are measured from the middle of a
 * column, and `side`, -1 or 1, mirrors them.
 */
#include "scenes/match/result_screen.h"

#include "match/controller/game_manager.h"
#include "scenes/match/match_banner.h"
#include "scenes/match/result_reward.h"
#include "scenes/table_furniture.h"
#include "shell/data/number_text.h"
#include "shell/ui/flourishes.h"

namespace carrom {
namespace {

using kit::Tone;

// One above the dialogs, so that the question about leaving cannot cover the result.
constexpr int kPanelOrder = theme::order::kDialog + 1;

// From the middle of the column.
constexpr float kEmblemY = -590;
constexpr float kSideX = 270;
constexpr float kPortraitY = -90;
constexpr float kButtonsY = 700;

Node& AddHidden(Node& parent, std::string name, const Box& box) {
  Node& node = parent.AddChild(std::move(name), box);
  node.Hide();
  return node;
}

/// What tells that `side` (-1 player 1, 1 player 2) has won. It is glad unless that is the computer.
Node& AddVictory(Node& column, float side) {
  // Against the computer, side -1 is a glad win and side 1 a loss. With two players both sides are
  // glad, and the title names the winner.
  const bool computer = Match().IsAgainstComputer();
  const bool glad = side < 0 || !computer;
  const char* for_two = side < 0 ? "Player 1 Wins!" : "Player 2 Wins!";

  Node& victory = AddHidden(column, "Victory", at::Fill());
  AddShine(victory, at::Centre(0, kEmblemY, 1000, 1000),
           glad ? theme::kReward.WithAlpha(0.75f) : theme::kMist.WithAlpha(0.2f));
  Node& emblem =
      kit::Panel(victory, glad ? "Emblems/Win" : "Emblems/Lose", at::Centre(0, kEmblemY - 18, 520, 400));
  kit::PopIn(emblem, 0.1f);
  const Label& title = kit::Ribbon(victory, computer ? (glad ? "You Win!" : "You Lose") : for_two,
                                   at::Centre(0, kEmblemY + 210, 680, 132));
  // The ribbon's label is what comes back, so its parent is popped in to move the ribbon along
  // with the text.
  kit::PopIn(*title.node().parent(), 0.22f);

  // The halo lies on the winner's portrait, at x -270 or 270.
  Node& halo = AddShine(victory, at::Centre(side * kSideX, kPortraitY, 560, 560), theme::kReward);
  kit::PopIn(halo, 0.4f);
  // Off the corner of the portrait's square: the grander frames fill all of it, and some have a crown.
  constexpr Vec2 kCrownFromPortrait{170, -180};
  // For player 2 the crown is at 270 + 170 = 440 across and -90 - 180 = -270 down, tilted by 28
  // degrees. For player 1 both the place across and the tilt change sign.
  Node& crown = kit::Panel(
      victory, "Icons/Crown",
      at::Centre(side * (kSideX + kCrownFromPortrait.x), kPortraitY + kCrownFromPortrait.y, 120, 120));
  crown.rotation = side * 28;
  // Above the panel's own order, so that no portrait frame covers the crown.
  crown.order = kPanelOrder + 1;
  kit::PopIn(crown, 0.5f);
  // A win by the computer ends here, without twinkles or confetti.
  if (!glad) return victory;

  kit::Twinkles(emblem, at::Fill(40), 3);
  // Shown at once, but its parent is hidden, so it comes into view with the victory. It is as
  // large as the canvas, not the column.
  kit::Confetti(victory.AddChild("Sky", {.size = CanvasSize()})).Show();
  return victory;
}

UIResultScreen::Side AddSide(Node& column, float side, Node& victory) {
  const Vec2 place{side * kSideX, kPortraitY};
  Node& figure = column.AddChild("Side", at::Centre(place.x, place.y, 340, 340));
  kit::SlideIn(figure, {side * 300, 0}, 0.1f);
  const kit::PortraitView portrait = kit::Portrait(figure, at::Fill());
  Node& plate = kit::Panel(figure, "UI/Pill", at::Bottom(0, 22, 400, 76));
  // The stream runs from the prize to this portrait for as long as the heap lasts, so both must
  // keep using the same place and duration.
  Node& coins = AddCoinStream(column, kPrizePlace, place, kPrizeFlowSeconds);
  // The fountain is built on both sides but left on for player 1 alone.
  kit::CoinFountain(coins, at::Centre(kPrizePlace.x, kPrizePlace.y, 0, 0)).SetActive(side < 0);

  // Under the name, pointing up at it: above the portrait there is only room for the title.
  constexpr float kBubbleBelow = 276;
  // The bubble's centre is at -90 + 276 = 186, below the plate with the name.
  Node& bubble = kit::Panel(column, side < 0 ? "UI/BubbleGo" : "UI/Bubble",
                            at::Centre(place.x, place.y + kBubbleBelow, 440, 84));
  kit::Art(bubble, side < 0 ? "UI/BubbleGoTail" : "UI/BubbleTail", at::Top(0, -9, 56, 34)).node().rotation =
      180;
  // One above the crown, which is itself one above the panel.
  bubble.order = kPanelOrder + 2;
  bubble.Hide();
  kit::PopIn(bubble);
  // The name may shrink from 44 down to the least size allowed for names, so that a long one still
  // fits its plate.
  return {.name = kit::Text(plate, "", at::Fill(24, 0, 24, 0),
                            theme::kButton.Sized(44).AtLeast(theme::kLeastName)),
          .portrait = portrait,
          .victory = victory,
          .coins = coins,
          .bubble = bubble,
          .words = kit::Text(bubble, "Play again?", at::Fill(30, 6, 30, 14), theme::kInk.Sized(40))};
}

// The two buttons get their actions once the result component exists. The animator takes the whole
// row away.
struct Choices {
  Handle<Button> home;
  Handle<Button> rematch;
  Handle<Animator> animator;
};

Choices AddChoices(Node& column) {
  Node& row = column.AddChild("Choices", at::Centre(0, kButtonsY, 1080, 156));
  kit::SlideIn(row, {0, 90}, 0.3f);
  Button& rematch =
      kit::TextButton(row, "Rematch", at::Centre(204, 0, 540, 156), Tone::kGo, "Rematch", "Icons/Replay");
  // A fee is shown just against the computer, on the button that would spend it.
  if (Match().IsAgainstComputer()) {
    const kit::AmountView fee = kit::Amount(rematch.node(), kit::kCoinIcon, at::TopRight(-110, -4, 220, 68));
    fee.amount->text = Abbreviated(Match().pSelectedLobbyTableData._EntryFeeValue);
  }
  return {
      kit::TextButton(row, "ResultHome", at::Centre(-284, 0, 380, 156), Tone::kNeutral, "Home", "Icons/Home"),
      rematch, row.Add<Animator>().Define("RematchOut", [&row] {
        // Hidden once it has shrunk, so that the buttons cannot be pressed any more.
        return tween::Scale(row, 0, 0.25f, Ease::kInBack).Then([&row] { row.Hide(); });
      })};
}

/// Covers the match and whatever is open in it. The buttons are the only ways out.
Node& AddPanel(Node& screen) {
  Node& panel = AddHidden(screen, "ResultPanel", at::Fill());
  panel.order = kPanelOrder;
  // It has no action, unlike the match menu's back key, whose question about leaving has no place
  // here.
  panel.Add<BackKey>();
  panel.Add<PlayWhileShown>([&panel] {
    panel.opacity = 0;
    return tween::Fade(panel, 1, 0.25f);
  });
  // The table's own picture covers the match, and a half-transparent shade over it keeps the text
  // readable.
  kit::Backdrop(panel).picture = Match().TableData().BackGroundImage;
  panel.AddChild("Shade", at::Fill()).Add<Block>(theme::kScrim.WithAlpha(0.5f));
  return panel;
}

}  // namespace

void BuildResultScreen(Node& canvas) {
  Node& screen = canvas.AddChild("Result", at::Fill());
  Node& panel = AddPanel(screen);
  Node& column = AddColumn(panel);
  // Both victories come before the reward, which hangs its words of comfort on `lost`.
  Node& won = AddVictory(column, -1);
  Node& lost = AddVictory(column, 1);
  Node& fireworks = kit::Fireworks(column, at::Centre(0, kEmblemY, 860, 300), 0.2f);
  kit::Art(column, "Icons/Versus", at::Centre(0, kPortraitY, 150, 150));
  const ResultReward reward = BuildResultReward(column, lost);
  const Choices choices = AddChoices(column);
  const TableHeader header = BuildTableHeader(panel);

  // The initializers run in the order written, so the banner is built first and player 1's side
  // before player 2's.
  auto& result = screen.Add<UIResultScreen>(UIResultScreen::View{.banner = BuildMatchBanner(screen),
                                                                 ._Root = panel,
                                                                 .ClaiscPoint = header.variant,
                                                                 .m_Monument = header.emblem,
                                                                 ._CurrencyText = header.coins.amount,
                                                                 .player = AddSide(column, -1, won),
                                                                 .opponent = AddSide(column, 1, lost),
                                                                 .ResultScreen_Cointxt = reward.figure,
                                                                 .ChestImageResult = reward.chest,
                                                                 .reward = reward.animator,
                                                                 .Rematchobj = choices.animator,
                                                                 .FireWork1 = fireworks});
  choices.home->OnClick(result, &UIResultScreen::OnBackButtonClick);
  choices.rematch->OnClick(result, &UIResultScreen::RematchMethod);
}

}  // namespace carrom
