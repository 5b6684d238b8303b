/*
 * Builds one reward card with its back up and names the motions that can be played on it.
 * BuildRewardCard lays out the parts that all cards share, fills the face with a money panel or an
 * item card, and then defines the clips over those parts. The clips sit on two animators: the one
 * on the root moves the whole card, and the one on the turning node plays effects on it. The clips
 * hold references to the nodes and to the chest, so these have to outlive them.
 */
#include "scenes/home/chest_cards.h"

#include "engine/graphics/particles.h"
#include "scenes/home/chest_card_motion.h"
#include "scenes/home/equipment_cards.h"
#include "shell/ui/flourishes.h"

namespace carrom {
namespace {

constexpr Vec2 kCardSize = ItemCardSize(ItemKind::kStriker);
/// The picture of a card has its shadow within its box; this is the card itself.
constexpr Box kCardFace = at::Fill(4, 4, 4, 14);

struct CardNames {
  const char* node;
  // Left empty by cards that have no celebration of their own; no clip is defined for them then.
  const char* unlock_clip = "";
};

// Looked up by Card, so the rows have to stay in the order of that enum.
constexpr std::array<CardNames, kCardCount> kNames{{
    {"CoinCard"},
    {"DiamondCard"},
    {"FirstPuckCard", "2MarbleUnlock"},
    {"SecondPuckCard", "3MarbleUnlock"},
    {"FirstStrikerCard", "4ShooterUnlock"},
    {"SecondStrikerCard", "5ShooterUnlock"},
    {"QuestionMarkCard", "QuestionMarkUnlock"},
}};

Image& StretchedArt(Node& parent, std::string_view path) {
  Image& art = kit::Art(parent, path, at::Fill());
  art.fit = Image::Fit::kStretch;
  return art;
}

MoneyFace BuildMoneyFace(Node& face) {
  // The window hangs in the stand and the heap in the window, so hiding or moving the stand takes
  // the whole money face with it.
  Image& stand = kit::Art(face, "", at::Fill());
  Image& window = kit::Art(stand.node(), "", at::Fill(22, 74, 22, 132));
  MoneyFace money{.stand = stand,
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
  // The confetti belongs to the mark itself and lies outside Spring, so the pop-in of the ribbon
  // does not act on it.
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
  // Spring carries the pop-in and the parent of the caption carries this scale, so the two do not
  // meet on one node.
  kit::Ribbon(spring, "Unlocked!", at::Centre(0, 4, 540, 132)).node().parent()->SetScale(0.64f);
  return mark;
}

/// The pieces that pour from `badge` into the bar at the foot of `face`.
Animator::Clip BuildPouringPieces(Node& face, Node& badge) {
  constexpr int kPieces = 7;
  Node& bar = face.AddChild("BarMiddle", at::Bottom(-30, -62, 0, 0));
  std::vector<Handle<Node>> pieces;
  for (int made = 0; made < kPieces; ++made) {
    pieces.emplace_back(kit::Art(face, "Icons/Pieces", at::Centre(0, 0, 56, 56)).node());
    // Shrunk to nothing, so that the waiting pieces do not show in the middle of the card before
    // they pour.
    pieces.back()->SetScale(0);
  }
  // The handles are copied into the clip because the vector ends with this function. The badge and
  // the bar are nodes of the card, so references to them are enough.
  return [pieces, &badge, &bar] { return card_motion::Pour(pieces, badge, bar); };
}

// Needs view.effects to be set already, since the pouring clip is defined on it.
void BuildItemFace(Node& face, Card card, RewardCard& view) {
  const bool is_puck = card == kFirstPuckCard || card == kSecondPuckCard;
  // Item 0 of the right kind is enough to build the layout: the kind decides which parts the card
  // has.
  view.item = BuildItemCard(face.AddChild(kNames[card].node, at::Fill()),
                            is_puck ? Item::PuckSet(0) : Item::Striker(0));
  view.item->dims_locked = false;
  Node& badge = face.AddChild("Share", at::TopRight(-66, is_puck ? 318 : 240, 0, 0));
  Node& plate = kit::Panel(badge, "UI/Toast", at::Centre(0, 0, 176, 104));
  // Brings the plate of 176 by 104 down to about 116 by 69. The badge around it carries the
  // pop-in, so the scale is set here and not there.
  plate.SetScale(0.66f);
  view.pieces =
      kit::Text(plate, "", at::Fill(22, 6, 22, 14), theme::kTitle.Sized(58).Colored(theme::kReward));
  kit::PopIn(badge, 0.1f);
  view.effects->Define("Pieces", BuildPouringPieces(face, badge));
  view.unlocked = BuildUnlockedMark(face);
}

card_motion::Parts BuildParts(Node& root) {
  // The halo and the sparks hang from the root and not from the turning node, so they keep their
  // width while the card narrows. They are also added before it, and so lie behind the card.
  Node& halo = kit::Rays(root, at::Centre(0, 0, 980, 980), kWhite);
  Node& sparks = kit::Sparks(root, {});
  sparks.scale = {1.5f, 1.7f};
  Node& turn = root.AddChild("Turn", at::Fill());
  Node& face = turn.AddChild("Face", at::Fill());
  Node& back = StretchedArt(turn, "Cards/Back").node();
  // Kept to the card itself, so that the flash does not whiten the margin in which the picture has
  // its shadow.
  Node& white = kit::Panel(turn, "UI/Rounded", kCardFace);
  white.opacity = 0;
  return {root, turn, face, back, white, halo, sparks};
}

}  // namespace

RewardCard BuildRewardCard(Node& table, Card card, Node& chest) {
  Node& root = table.AddChild("RewardCard", at::Centre(0, 0, kCardSize.x, kCardSize.y));
  root.Hide();
  const card_motion::Parts parts = BuildParts(root);
  RewardCard view{.root = root,
                  .animator = root.Add<Animator>(),
                  .effects = parts.turn.Add<Animator>(),
                  .unlock_clip = kNames[card].unlock_clip,
                  .halo = parts.halo.Get<Image>()};
  // The question mark takes the money face as well, and gets its mystery on top of that further
  // down.
  if (card == kCoinCard || card == kDiamondCard || card == kQuestionMarkCard) {
    view.money = BuildMoneyFace(parts.face);
  } else {
    BuildItemFace(parts.face, card, view);
  }
  if (card == kQuestionMarkCard) view.mystery = BuildMystery(parts.face);

  // Parts is a struct of references, so copying it into a clip copies no nodes. The motion is made
  // when the clip is called and not here, which is when the starting pose is set.
  view.animator->Define("Reveal", [parts, &chest] { return card_motion::Reveal(parts, chest); })
      .Define("GrandReveal", [parts, &chest] { return card_motion::GrandReveal(parts, chest); })
      .Define("PutAway", [parts] { return card_motion::PutAway(parts); })
      .Define("Summary", [parts] { return card_motion::GrowInSummary(parts); });
  // Goes on the animator of the turning node, apart from the motions of the whole card.
  if (!view.unlock_clip.empty())
    view.effects->Define(view.unlock_clip, [parts] { return card_motion::Celebrate(parts); });
  return view;
}

}  // namespace carrom
