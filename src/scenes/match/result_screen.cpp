#include "scenes/match/result_screen.h"

#include "match/controller/game_manager.h"
#include "scenes/match/match_banner.h"
#include "scenes/table_furniture.h"
#include "shell/data/number_text.h"
#include "shell/ui/flourishes.h"

namespace carrom {
namespace {

using kit::Tone;

constexpr int kPanelOrder = theme::order::kDialog + 1;

// From the middle of the column.
constexpr float kEmblemY = -590;
constexpr float kSideX = 270;
constexpr float kPortraitY = -90;
constexpr Vec2 kPrize{0, 350};
constexpr float kButtonsY = 700;

/// How long the prize takes to flow to the winner, from when the panel is shown.
constexpr float kFlowSeconds = 2.3f;

Node& AddHidden(Node& parent, std::string name, const Box& box) {
  Node& node = parent.AddChild(std::move(name), box);
  node.Hide();
  return node;
}

/// What tells that `side` (-1 player 1, 1 player 2) has won. It is glad unless that is the computer.
Node& AddVictory(Node& column, float side) {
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
  kit::PopIn(*title.node().parent(), 0.22f);

  Node& halo = AddShine(victory, at::Centre(side * kSideX, kPortraitY, 560, 560), theme::kReward);
  kit::PopIn(halo, 0.4f);
  Node& crown =
      kit::Panel(victory, "Icons/Crown", at::Centre(side * (kSideX + 84), kPortraitY - 134, 130, 130));
  crown.rotation = side * 28;
  crown.order = kPanelOrder + 1;
  kit::PopIn(crown, 0.5f);
  if (!glad) return victory;

  kit::Twinkles(emblem, at::Fill(40), 3);
  kit::Confetti(victory.AddChild("Sky", {.size = CanvasSize()})).Show();
  if (computer) kit::Fireworks(victory, at::Centre(0, kEmblemY, 860, 300), 0.2f).Show();
  return victory;
}

UIResultScreen::Side AddSide(Node& column, float side, Node& victory) {
  const Vec2 place{side * kSideX, kPortraitY};
  Node& figure = column.AddChild("Side", at::Centre(place.x, place.y, 340, 340));
  kit::SlideIn(figure, {side * 300, 0}, 0.1f);
  const kit::PortraitView portrait = kit::Portrait(figure, at::Fill());
  Node& plate = kit::Panel(figure, "UI/Pill", at::Bottom(0, 22, 400, 76));
  Node& coins = AddCoinStream(column, kPrize, place, kFlowSeconds);
  kit::CoinFountain(coins, at::Centre(kPrize.x, kPrize.y, 0, 0)).SetActive(side < 0);

  Node& bubble = kit::Panel(column, side < 0 ? "UI/BubbleGo" : "UI/Bubble",
                            at::Centre(place.x, place.y - 200, 440, 116));
  kit::Art(bubble, side < 0 ? "UI/BubbleGoTail" : "UI/BubbleTail", at::Bottom(0, 9, 56, 34));
  bubble.order = kPanelOrder + 2;
  bubble.Hide();
  kit::PopIn(bubble);
  return {.name = kit::Text(plate, "", at::Fill(24, 0, 24, 0), theme::kButton.Sized(44)),
          .portrait = portrait,
          .victory = victory,
          .coins = coins,
          .bubble = bubble,
          .words = kit::Text(bubble, "Play again?", at::Fill(30, 6, 30, 14), theme::kInk.Sized(44))};
}

/// Where the prize lies, and after it the chest.
struct Reward {
  Handle<Label> figure;
  Handle<Image> chest;
  Handle<Animator> animator;
};

/// The heap that runs out as its coins fly off. Returns its figure.
Label& AddPrize(Node& place) {
  Node& prize = place.AddChild("Prize");
  kit::Art(prize, "Heaps/Coins3", at::Centre(0, -10, 380, 316));
  prize.Add<PlayWhileShown>([&prize] {
    return tween::Delay(kFlowSeconds).Then(tween::Scale(prize, 0, 0.25f, Ease::kInBack)).Then([&prize] {
      prize.Hide();
    });
  });
  return kit::Text(kit::Panel(prize, "UI/PanelDark", at::Centre(0, 176, 400, 124)), "",
                   at::Fill(24, 2, 24, 22), theme::kTitle.Colored(theme::kReward));
}

Tween DropChest(Node& shine, Node& chest, Node& sparks, Node& caption) {
  const Vec2 rest = chest.position();
  shine.Show();
  shine.SetScale(0);
  chest.SetPosition(rest - Vec2{0, 260});
  return tween::Scale(shine, 1, 0.8f, Ease::kOutCubic)
      .Then([&chest] { chest.Show(); })
      .Then(tween::Move(chest, rest, 0.2f, Ease::kInQuad))
      .Then([&sparks] { sparks.Show(); })
      .Then(tween::Scale(chest, Vec2{1.15f, 0.85f}, 0.08f))
      .Then(tween::Scale(chest, 1, 0.3f, Ease::kOutBack))
      .Then(tween::Delay(0.5f))
      .Then([&caption] { caption.Show(); })
      .Then(tween::Move(chest, rest - Vec2{0, 50}, 0.16f))
      .Then(tween::Move(chest, rest, 0.16f, Ease::kInQuad));
}

/// A picture over a line of text, which pop up in the prize's place.
Node& AddRemark(Node& place, std::string_view picture, Vec2 size, std::string text, float delay = 0) {
  Node& remark = place.AddChild("Remark");
  kit::Art(remark, picture, at::Centre(0, -30, size.x, size.y));
  kit::Text(remark, std::move(text), at::Centre(0, 196, 900, 64), theme::kButton);
  kit::PopIn(remark, delay);
  return remark;
}

Reward AddReward(Node& column, Node& defeat) {
  const Box box = at::Centre(kPrize.x, kPrize.y, 0, 0);
  Node& place = column.AddChild("Reward", box);
  if (Match().IsAgainstComputer()) {
    AddRemark(defeat.AddChild("Comfort", box), "MarbleImages/marble83_83/Group0", {260, 260},
              "Better luck next time!", kFlowSeconds + 0.3f);
  } else {
    place.Hide();
    AddRemark(column.AddChild("Praise", box), "MarbleImages/marble83_83/Group0", {260, 260},
              "Well played, both of you!", 0.5f);
  }

  Node& shine = AddShine(place, at::Centre(0, 20, 640, 640), theme::kReward);
  Image& chest = kit::Art(place, "", at::Centre(0, -40, 434, 399));
  Node& sparks = kit::Sparks(place, at::Centre(0, 20, 0, 0));
  Node& stored = AddRemark(place, "", {}, "A chest is waiting in your slots!");
  Node& full = AddRemark(place, "Chests/Empty", {434, 399}, "All chest slots are full");
  kit::Rock(kit::Panel(full, "Icons/Lock", at::Centre(0, 30, 150, 150)));
  for (Node* later : {&shine, &chest.node(), &stored, &full}) later->Hide();

  return {
      AddPrize(place), chest,
      place.Add<Animator>()
          .Define("ResultCoinAnimationAlpha", [&] { return DropChest(shine, chest.node(), sparks, stored); })
          .Define("ChestSlotFull", [&full] { return tween::Call([&full] { full.Show(); }); })};
}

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
  if (Match().IsAgainstComputer()) {
    const kit::AmountView fee = kit::Amount(rematch.node(), kit::kCoinIcon, at::TopRight(-110, -4, 220, 68));
    fee.amount->text = Abbreviated(Match().pSelectedLobbyTableData._EntryFeeValue);
  }
  return {
      kit::TextButton(row, "ResultHome", at::Centre(-284, 0, 380, 156), Tone::kNeutral, "Home", "Icons/Home"),
      rematch, row.Add<Animator>().Define("RematchOut", [&row] {
        return tween::Scale(row, 0, 0.25f, Ease::kInBack).Then([&row] { row.Hide(); });
      })};
}

/// Covers the match and whatever is open in it. The buttons are the only ways out.
Node& AddPanel(Node& screen) {
  Node& panel = AddHidden(screen, "ResultPanel", at::Fill());
  panel.order = kPanelOrder;
  panel.Add<BackKey>();
  panel.Add<PlayWhileShown>([&panel] {
    panel.opacity = 0;
    return tween::Fade(panel, 1, 0.25f);
  });
  kit::Backdrop(panel).picture = Match().TableData().BackGroundImage;
  panel.AddChild("Shade", at::Fill()).Add<Block>(theme::kScrim.WithAlpha(0.5f));
  return panel;
}

}  // namespace

void BuildResultScreen(Node& canvas) {
  Node& screen = canvas.AddChild("Result", at::Fill());
  Node& panel = AddPanel(screen);
  Node& column = AddColumn(panel);
  Node& won = AddVictory(column, -1);
  Node& lost = AddVictory(column, 1);
  Node& fireworks = kit::Fireworks(column, at::Centre(0, kEmblemY, 860, 300), 0.2f);
  kit::Art(column, "Icons/Versus", at::Centre(0, kPortraitY, 150, 150));
  const Reward reward = AddReward(column, lost);
  const Choices choices = AddChoices(column);
  const TableHeader header = BuildTableHeader(panel);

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
                                                                 .fireworks = fireworks});
  choices.home->OnClick(result, &UIResultScreen::OnBackButtonClick);
  choices.rematch->OnClick(result, &UIResultScreen::RematchMethod);
}

}  // namespace carrom
