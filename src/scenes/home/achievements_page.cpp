/*
 * Builds the achievements tab: a list of achievement cards, a list of daily quest cards, and the
 * Achivements component that receives both. A ListLook carries whatever differs between the lists,
 * so the same functions build and bind either one. The order matters: the cards must exist before
 * the component is made from them, and the component must exist before BindList can connect the
 * claim buttons to it.
 */
#include "progression/achievements/achivements.h"
#include "scenes/home/list_chooser.h"
#include "scenes/home/rewards.h"
#include "shell/audio/audio_ref.h"
#include "shell/data/number_text.h"
#include "shell/ui/flourishes.h"
#include "shell/ui/widgets.h"

namespace carrom {
namespace {

using kit::Tone;

constexpr Vec2 kCardSize{1036, 250};
constexpr float kChooserHeight = 136;
constexpr float kPadding = 8;

/// How the controls of one list are named and pictured.
struct ListLook {
  GoalKind kind;
  const char* entry;  ///< In the names of its controls.
  const char* caption;
  const char* icon;
  // Called with the goal's number when a card's plain or doubled button is clicked.
  void (Achivements::*claim)(int);
  void (Achivements::*claim_doubled)(int);
};

// BuildAchievementsPage picks these by index, achievements at 0 and quests at 1, so their order
// must stay.
constexpr std::array<ListLook, 2> kLooks{{
    {GoalKind::kAchievement, "Achievement", "Achievements", "Icons/Trophy",
     &Achivements::RecivedAchivementMethod, &Achivements::DoubleRecivedAchivementMethod},
    {GoalKind::kQuest, "Quest", "Daily Quests", "Icons/Quest", &Achivements::RecivedQuestsMethod,
     &Achivements::DoubleRecivedQuestsMethod},
}};

// Quest 3 gives "ClaimQuest3". BuildCard names the buttons with it and BindList finds them by it,
// so the two must keep sharing this function.
std::string ClaimName(const ListLook& look, int number) {
  return std::string("Claim") + look.entry + std::to_string(number);
}

/// Returns the icon.
Node& BuildReward(Node& face, std::string_view icon, std::string amount, const Box& box) {
  const kit::AmountView view = kit::Amount(face, icon, box);
  view.amount->text = std::move(amount);
  return view.icon->node();
}

Node& BuildMark(Node& corner, std::string_view icon, std::string caption, Color color) {
  Node& mark = corner.AddChild("Mark", at::Fill());
  kit::Art(mark, icon, at::Centre(0, -22, 96, 96));
  kit::Text(mark, std::move(caption), at::Centre(0, 54, 240, 40), theme::kLabel.Colored(color));
  return mark;
}

Node& BuildClaimable(Node& corner, const std::string& name) {
  Node& buttons = corner.AddChild("Claimable", at::Fill());
  kit::TextButton(buttons, name, at::Centre(0, -49, 236, 96), Tone::kGo, "Claim");
  kit::TextButton(buttons, name + "Double", at::Centre(0, 53, 236, 96), Tone::kVideo, "x2", kit::kVideoIcon);
  return buttons;
}

/// The clip that stamps the tick on a card, in a shower of sparks.
Animator& BuildStamp(Node& corner, Node& tick) {
  Node& sparks = kit::Sparks(corner, at::Fill());
  // The tick starts at double size and snaps to its own in 0.3 seconds; the sparks stay one second
  // more. The clip refers to both nodes, which live under the same corner as the animator and must
  // not be removed before it.
  return corner.Add<Animator>().Define("Claim", [&tick, &sparks] {
    sparks.Show();
    tick.SetScale(2);
    return tween::Scale(tick, 1, 0.3f, Ease::kOutBack).Then(tween::Delay(1)).Then([&sparks] {
      sparks.Hide();
    });
  });
}

GoalCard BuildCard(Node& content, const ListLook& look, int number) {
  const Goal goal{look.kind, number};
  // The centre of the card, as the half shows: card 0 lies at 8 + 125 = 133 and card 2 at 8 + 625
  // = 633.
  const float y = kPadding + (static_cast<float>(number) + 0.5f) * kCardSize.y;
  Node& card = kit::Panel(content, "UI/Panel", at::Top(0, y, kCardSize.x, kCardSize.y));
  card.name = look.entry + std::to_string(number);

  Node& highlight = kit::Panel(card, "UI/CardLegendary", at::Fill());
  kit::Rays(highlight, at::Left(118, -8, 250, 250), kWhite);
  kit::Twinkles(highlight, at::Left(118, -8, 190, 170), 2);
  Node& face = card.AddChild("Face", at::Fill(0, 4, 0, 20));
  kit::Art(face, goal.Emblem(), at::Left(118, 0, 180, 180));
  kit::Text(face, std::string(goal.Title()), at::TopLeft(490, 46, 536, 52),
            theme::kName.Sized(38).Aligned(Align::kLeft));

  const GoalReward reward = goal.Reward();
  // Quest rewards are written out in full, while achievement rewards go through Abbreviated.
  const auto text = [&look](int amount) {
    return look.kind == GoalKind::kQuest ? std::to_string(amount) : Abbreviated(amount);
  };
  // The running mark, the claim buttons and the tick fill this one corner, so they are
  // alternatives and would overlap if shown together.
  Node& corner = face.AddChild("Corner", at::Right(-144, 0, 240, 210));
  Node& tick = BuildMark(corner, "Icons/Done", "Claimed", kWhite);
  return {
      .goal = goal,
      .progress = kit::Bar(face, at::TopLeft(486, 106, 532, 48)),
      .coins = BuildReward(face, kit::kCoinIcon, text(reward.coins), at::TopLeft(340, 176, 240, 66)),
      .diamonds = BuildReward(face, kit::kDiamondIcon, text(reward.diamonds), at::TopLeft(572, 176, 180, 66)),
      .running = BuildMark(corner, "Icons/Time", "In progress", theme::kMist),
      .claimable = BuildClaimable(corner, ClaimName(look, number)),
      .tick = tick,
      .highlight = highlight,
      .animator = BuildStamp(corner, tick)};
}

/// One of the two lists, with the button above that shows it.
struct GoalList {
  Handle<Node> list;
  Handle<Button> chooser;
  Handle<Node> chosen_look;
  kit::BadgeView badge;
  std::vector<GoalCard> cards;

  // Changes this list alone; whoever chooses one list has to unchoose the other.
  void SetChosen(bool chosen) const {
    list->SetActive(chosen);
    chosen_look->SetActive(chosen);
  }
};

GoalList BuildList(Node& page, const ListLook& look, float chooser_x) {
  // The height allows 250 for each card plus 32: 8 above the first card, as BuildCard places it,
  // and 24 below the last. Ten cards make 2532.
  const int count = GoalCount(look.kind);
  ScrollView& scroll = kit::List(page, std::string(look.entry) + "List", at::Fill(0, kChooserHeight, 0, 0),
                                 static_cast<float>(count) * kCardSize.y + 4 * kPadding);
  scroll.node().Add<OnEnableScrollPos>();

  const ListChooser chooser = BuildListChooser(page, std::string("Show") + look.entry + "s",
                                               at::Top(chooser_x, 80, 508, 104), look.caption, look.icon);
  GoalList built{.list = scroll.node(),
                 .chooser = chooser.button,
                 .chosen_look = chooser.chosen_look,
                 .badge = kit::Badge(chooser.button.node(), at::TopRight(-24, 12, 56, 56))};
  // Cards are added in order of number, so a card's index in the vector is also its goal's number.
  for (int number = 0; number < count; ++number)
    built.cards.push_back(BuildCard(scroll.content(), look, number));
  return built;
}

void BindList(const ListLook& look, const GoalList& list, const GoalList& other, Achivements& panel) {
  // Both lists are copied into the handler, because the originals are locals of
  // BuildAchievementsPage and are gone by the time of a click.
  list.chooser->OnClick([list, other] {
    PlayClick();
    other.SetChosen(false);
    list.SetChosen(true);
  });
  for (const GoalCard& card : list.cards) {
    const int number = card.goal.number;
    const std::string name = ClaimName(look, number);
    // The names must match those from BuildClaimable, including the "Double" ending, since the
    // result of Find is used directly.
    card.claimable->Find(name)->Get<Button>()->OnClick(panel, look.claim, number);
    card.claimable->Find(name + "Double")->Get<Button>()->OnClick(panel, look.claim_doubled, number);
  }
}

}  // namespace

void BuildAchievementsPage(const HomeLayout& home) {
  const HomeTab& tab = home.tabs[HomeLayout::kAchievements];
  const GoalList achievements = BuildList(*tab.page, kLooks[0], -260);
  const GoalList quests = BuildList(*tab.page, kLooks[1], 260);
  // Both lists are built visible in the same place; switching this one off lets the page open on
  // the achievements.
  quests.SetChosen(false);

  // Its node is a child of the screen and not of the tab's page, so hiding the page does not in
  // itself switch the component off.
  auto& panel = home.screen->AddChild("Achivements")
                    .Add<Achivements>(Achivements::View{.achievements = achievements.cards,
                                                        .quests = quests.cards,
                                                        .NotifyObj = tab.badge,
                                                        .AchivNotifyObj = achievements.badge,
                                                        .QuestNotifyObj1 = quests.badge});
  BindList(kLooks[0], achievements, quests, panel);
  BindList(kLooks[1], quests, achievements, panel);
}

}  // namespace carrom
