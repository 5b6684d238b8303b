#include "scenes/home/chest_cards.h"

#include "engine/graphics/particles.h"
#include "scenes/home/equipment_cards.h"
#include "shell/ui/flourishes.h"

namespace carrom {
namespace {

constexpr Vec2 kCardSize = ItemCardSize(ItemKind::kStriker);
/// Where a card stands when it has been revealed, and how large.
constexpr Vec2 kStage{0, -150};
constexpr float kStageScale = 1.5f;
/// The picture of a card has its shadow within its box; this is the card itself.
constexpr Box kCardFace = at::Fill(4, 4, 4, 14);

constexpr std::array<const char*, kCardCount> kNames{
    "CoinCard",         "DiamondCard",       "FirstPuckCard",   "SecondPuckCard",
    "FirstStrikerCard", "SecondStrikerCard", "QuestionMarkCard"};

Image& StretchedArt(Node& parent, std::string_view path) {
  Image& art = kit::Art(parent, path, at::Fill());
  art.fit = Image::Fit::kStretch;
  return art;
}

MoneyFace BuildMoneyFace(Node& face) {
  Image& stand = kit::Art(face, "", at::Fill());
  Image& window = kit::Art(stand.node(), "", at::Fill(22, 74, 22, 132));
  const MoneyFace money{
      .stand = stand,
      .window = window,
      .heap = kit::Art(window.node(), "", at::Centre(0, 0, 300, 250)),
      .heading = kit::Text(stand.node(), "", at::Top(0, 42, 292, 52), theme::kName.Sized(40)),
      .amount = kit::Amount(stand.node(), "", at::Bottom(0, -78, 292, 92))};
  money.amount.amount->style = theme::kButton;
  kit::Twinkles(window.node(), at::Fill(40), 2);
  return money;
}

Node& BuildMystery(Node& face) {
  Node& mystery = StretchedArt(face, "Cards/Mystery").node();
  kit::Text(mystery, "Bonus", at::Top(0, 62, 250, 56), theme::kName.Sized(44));
  kit::TextButton(mystery, "ChestBonus", at::Bottom(0, -68, 270, 88), kit::Tone::kGo, "Reveal",
                  kit::kVideoIcon);
  return mystery;
}

/// A ribbon over the head of the card, which arrives in a burst of confetti.
Node& BuildUnlockedMark(Node& face) {
  Node& mark = face.AddChild("Unlocked", at::Top(0, 36, 0, 0));
  mark.Hide();
  mark.Add<Particles>(
      ParticleStyle{.picture = LoadPicture("UI/Confetti"),
                    .burst = 70,
                    .lifetime = 1.8f,
                    .size = 24,
                    .source = {kCardSize.x, 40},
                    .speed = 620,
                    .heading = -90,
                    .spread = 240,
                    .gravity = {0, 700},
                    .drag = 1.6f,
                    .spin = 540,
                    .colors = {theme::kReward, theme::kGo, theme::kNeutral, theme::kAlert, kWhite}});
  Node& spring = mark.AddChild("Spring");
  kit::PopIn(spring);
  kit::Ribbon(spring, "Unlocked!", at::Centre(0, 4, 540, 132)).node().parent()->SetScale(0.64f);
  return mark;
}

void BuildItemFace(Node& face, Card card, RewardCard& view) {
  const bool is_puck = card == kFirstPuckCard || card == kSecondPuckCard;
  view.item =
      BuildItemCard(face.AddChild(kNames[card], at::Fill()), is_puck ? Item::PuckSet(0) : Item::Striker(0));
  Node& badge = kit::Panel(face, "UI/Toast", at::TopRight(-66, is_puck ? 318 : 240, 176, 104));
  badge.SetScale(0.66f);
  view.pieces =
      kit::Text(badge, "", at::Fill(22, 6, 22, 14), theme::kTitle.Sized(58).Colored(theme::kReward));
  view.unlocked = BuildUnlockedMark(face);
}

/// The parts of a card that move when it is turned over.
struct Sides {
  Node& turn;
  Node& face;
  Node& back;
  Node& halo;

  void ShowFace(bool up) const {
    face.SetActive(up);
    back.SetActive(!up);
  }
};

/// A white flash over `face`, and a burst of the `sparks` behind it.
Animator& BuildFlash(Node& face, Node& sparks) {
  Node& white = kit::Panel(face, "UI/Rounded", kCardFace);
  white.opacity = 0;
  // The summary shows the card again, and should not replay the burst.
  sparks.Add<PlayWhileShown>([&sparks] { return tween::Delay(1.4f).Then([&sparks] { sparks.Hide(); }); });
  return white.Add<Animator>().Define("Flash", [&white, &sparks] {
    white.opacity = 1;
    sparks.Hide();
    sparks.Show();
    return tween::Fade(white, 0, 0.35f, Ease::kInQuad);
  });
}

/// Leaps from the chest with its back up, and turns over in a flash.
Tween Reveal(Node& root, const Sides& sides, Animator& flash, Vec2 from) {
  constexpr float kLeapSeconds = 0.28f;
  root.SetPosition(from);
  root.SetScale(0.25f);
  root.rotation = -24;
  sides.turn.SetScale(1);
  sides.halo.SetScale(0);
  sides.ShowFace(false);
  return tween::Move(root, kStage, kLeapSeconds, Ease::kOutCubic)
      .With(tween::Scale(root, kStageScale, kLeapSeconds, Ease::kOutCubic))
      .With(tween::Rotate(root, 0, kLeapSeconds))
      .Then(tween::Scale(sides.turn, {0.02f, 1.08f}, 0.09f, Ease::kInQuad))
      .Then([sides, &flash] {
        sides.ShowFace(true);
        flash.SetTrigger("Flash");
      })
      .Then(tween::Scale(sides.turn, 1, 0.22f, Ease::kOutBack))
      .With(tween::Scale(sides.halo, 1, 0.4f));
}

Tween GrowInSummary(Node& root, const Sides& sides) {
  root.SetScale(0);
  root.rotation = 0;
  sides.turn.SetScale(1);
  sides.halo.SetScale(0);
  sides.ShowFace(true);
  return tween::Scale(root, 1, 0.5f, Ease::kOutBack);
}

}  // namespace

RewardCard BuildRewardCard(Node& table, Card card, Vec2 chest_mouth) {
  Node& root = table.AddChild("RewardCard", at::Centre(0, 0, kCardSize.x, kCardSize.y));
  root.Hide();
  Node& halo = kit::Rays(root, at::Centre(0, 0, 980, 980), kWhite);
  Node& sparks = kit::Sparks(root, {});
  sparks.scale = {1.5f, 1.7f};
  Node& turn = root.AddChild("Turn", at::Fill());
  const Sides sides{turn, turn.AddChild("Face", at::Fill()), StretchedArt(turn, "Cards/Back").node(), halo};

  RewardCard view{.root = root, .animator = root.Add<Animator>(), .halo = halo.Get<Image>()};
  if (card == kCoinCard || card == kDiamondCard || card == kQuestionMarkCard) {
    view.money = BuildMoneyFace(sides.face);
  } else {
    BuildItemFace(sides.face, card, view);
  }
  if (card == kQuestionMarkCard) view.mystery = BuildMystery(sides.face);

  Animator& flash = BuildFlash(sides.face, sparks);
  view.flash = flash;
  view.animator
      ->Define("Reveal",
               [&root, sides, &flash, chest_mouth] { return Reveal(root, sides, flash, chest_mouth); })
      .Define("Summary", [&root, sides] { return GrowInSummary(root, sides); });
  return view;
}

}  // namespace carrom
