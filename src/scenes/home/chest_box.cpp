/*
 * Builds the chest, its stack of cards and its lights, and returns the clips that open it and make
 * it vanish. BuildChestBox gathers the nodes into Parts, which both clips carry with them. Opening
 * is Arrive followed by Burst, and Arrive resets what an earlier run has left. Vanish has no such
 * reset: it carries on from the place and scale in which Burst left the chest.
 */
#include "scenes/home/chest_box.h"

#include "shell/ui/flourishes.h"

namespace carrom {
namespace {

constexpr Vec2 kSize{496, 456};
// Serves as the pivot, so squashing and stretching happen against the ground and the chest does
// not float.
constexpr Vec2 kFoot{0.5f, 0.95f};  ///< As fractions of the size.

// Places on the table, which is the middle of the screen. The chest is placed by its foot.
constexpr Vec2 kShut{0, 300};
constexpr Vec2 kDealing{0, 690};
constexpr float kShutScale = 1.5f;
constexpr float kDealingScale = 0.86f;
constexpr Vec2 kSquash{1.14f, 0.82f};
/// The chest stands open this long before its first card leaves.
constexpr float kGapeSeconds = 0.3f;

// Holds references, so copying it into a lambda copies no nodes. The nodes belong to the table and
// must live as long as the clips.
struct Parts {
  Node& afterglow;  ///< Behind the summary.
  Node& box;
  Node& closed;
  Node& open;
  Node& glow;
  Node& tickets;
  Node& coins;
  Node& sparks;
  Node& flare;
  Node& ring;

  void ShowOpen(bool is_open) const {
    open.SetActive(is_open);
    closed.SetActive(!is_open);
  }
};

/// A ball of light, a ring and sparks spread from the middle of the table.
Tween Flare(const Parts& chest, float size) {
  constexpr float kSeconds = 0.45f;
  // Runs when the tween reaches it and not when it is built; Vanish chains a flare at its end,
  // which would otherwise light up at the start.
  const auto ignite = [chest] {
    for (Node* light : {&chest.flare, &chest.ring}) {
      light->SetScale(0.4f);
      light->opacity = 1;
    }
    // Hiding first makes Show a fresh start even when the sparks of an earlier flare are still up.
    chest.sparks.Hide();
    chest.sparks.Show();
  };
  return tween::Call(ignite)
      .Then(tween::Scale(chest.flare, size, kSeconds, Ease::kOutQuart))
      .With(tween::Fade(chest.flare, 0, kSeconds))
      .With(tween::Scale(chest.ring, size, kSeconds, Ease::kOutCubic))
      .With(tween::Fade(chest.ring, 0, kSeconds, Ease::kOutCubic));
}

/// The chest drops in, lands, shakes, and crouches to spring.
Tween Arrive(const Parts& chest) {
  constexpr float kShakeSeconds = 0.55f;
  // Puts the foot above the screen: on a canvas 2000 high it starts at 300 - 1400 = -1100, past
  // the top edge at -1000. This and the resets below take effect as soon as the clip is called,
  // before its first step.
  chest.box.SetPosition(kShut - Vec2{0, CanvasSize().y * 0.7f});
  chest.box.SetScale(kShutScale);
  chest.box.rotation = 0;
  chest.ShowOpen(false);
  chest.coins.Hide();
  chest.sparks.Hide();
  // Scaled to nothing and not hidden, because the tweens grow the glow and tickets here, and the
  // afterglow in Vanish, from zero.
  for (Node* unseen : {&chest.glow, &chest.tickets, &chest.afterglow}) unseen->SetScale(0);
  return tween::Move(chest.box, kShut, 0.25f, Ease::kInQuad)
      .Then([] { PlaySound("ChestCome"); })
      .Then(tween::Scale(chest.box, kSquash * kShutScale, 0.07f))
      .Then(tween::Scale(chest.box, kShutScale, 0.18f, Ease::kOutBack))
      .Then([] { PlaySound("ChestShake"); })
      .Then(kit::Shake(chest.box, 9, kShakeSeconds))
      .With(tween::Scale(chest.glow, 1, kShakeSeconds))
      .With(tween::Scale(chest.tickets, 1, 0.26f, Ease::kOutBack))
      .Then(tween::Scale(chest.box, kSquash * kShutScale, 0.13f));
}

/// The lid flies open, and the chest makes room for its cards.
Tween Burst(const Parts& chest) {
  constexpr float kSinkSeconds = 0.4f;
  const auto fly_open = [chest] {
    PlaySound("ChestBurst");
    chest.ShowOpen(true);
    chest.coins.Show();
  };
  // The spring takes exactly kGapeSeconds, after which the chest sinks and shrinks to its place
  // for dealing.
  const Tween spring = tween::Scale(chest.box, kShutScale * 1.1f, kGapeSeconds, Ease::kOutBack)
                           .Then(tween::Move(chest.box, kDealing, kSinkSeconds, Ease::kOutCubic))
                           .With(tween::Scale(chest.box, kDealingScale, kSinkSeconds, Ease::kOutBack));
  return tween::Call(fly_open).Then(spring).With(Flare(chest, 4));
}

Tween Open(const Parts& chest) {
  // The delay runs beside Arrive, and Burst waits for the longer of the two. Arrive takes 0.25 +
  // 0.07 + 0.18 + 0.55 + 0.13 = 1.18 seconds, so if kFirstCardSeconds is at least 1.48, the lid
  // opens 0.3 seconds before the first card is due.
  return tween::Delay(ChestCeremony::kFirstCardSeconds - kGapeSeconds).With(Arrive(chest)).Then(Burst(chest));
}

Tween Vanish(const Parts& chest) {
  constexpr float kJumpSeconds = 0.4f;
  constexpr float kShrinkSeconds = 0.25f;
  PlaySound("ChestGone");
  chest.ShowOpen(false);
  // After 0.15 + 0.4 + 0.25 = 0.8 seconds the chest has shrunk to nothing at the middle of the
  // table, which is where the flare's lights lie, so the flash seems to come out of it.
  return tween::Scale(chest.box, kSquash * kDealingScale, 0.15f)
      .Then(tween::Move(chest.box, {0, 200}, kJumpSeconds, Ease::kOutCubic))
      .With(tween::Scale(chest.box, 1.1f, kJumpSeconds, Ease::kOutBack))
      .Then(tween::Scale(chest.box, 0, kShrinkSeconds, Ease::kInBack))
      .With(tween::Move(chest.box, {}, kShrinkSeconds, Ease::kInBack))
      .Then(Flare(chest, 2.4f))
      .With(tween::Scale(chest.afterglow, 1, 0.8f, Ease::kOutCubic));
}

/// The stack of cards that are still to come. Returns what springs up when the chest has landed.
Node& BuildTickets(Node& table, ChestCeremony::TicketStack& view) {
  Node& spring = table.AddChild("Tickets", at::Centre(320, 570, 116, 164));
  // Two nodes keep two motions apart: Arrive scales the outer one, while the ceremony gets the
  // inner one as its root.
  Node& stack = spring.AddChild("Stack", at::Fill());
  for (const float lean : {-12.f, 10.f}) kit::Panel(stack, "Cards/Back", at::Fill()).rotation = lean;
  Node& top = kit::Panel(stack, "Cards/Back", at::Fill());
  view.root = stack;
  view.left = kit::Text(kit::Panel(top, "UI/Badge", at::TopRight(-4, 8, 80, 80)), "", at::Fill(10),
                        theme::kButton.Sized(44));
  view.animator = stack.Add<Animator>().Define("Take", [&top] {
    return tween::Scale(top, 1.25f, 0.08f).Then(tween::Scale(top, 1, 0.25f, Ease::kOutBack));
  });
  return spring;
}

void BuildPictures(Node& box, ChestCeremony::ChestBox& view) {
  // The body has the same size and foot as the box around it. "Deal" scales the body while the
  // open and vanish clips scale the box, so they do not overwrite each other.
  Node& body = box.AddChild("Body", {.size = kSize, .anchor = kFoot, .pivot = kFoot});
  view.closed = kit::Art(body, "", at::Fill());
  view.open = kit::Art(body, "", at::Fill());
  view.animator = body.Add<Animator>().Define("Deal", [&body] {
    body.scale = kSquash;
    return tween::Scale(body, {0.92f, 1.14f}, 0.1f).Then(tween::Scale(body, 1, 0.3f, Ease::kOutBack));
  });
}

Node& BuildLight(Node& table, std::string_view path) {
  Image& light = kit::Art(table, path, at::Centre(0, 0, 600, 600), Color::Hex(0xFFC04A));
  light.blend = Blend::kAdditive;
  // Invisible until a flare sets the opacity to 1; the flare then fades it back to 0.
  light.node().opacity = 0;
  return light.node();
}

}  // namespace

ChestBoxClips BuildChestBox(Node& table, ChestCeremony::View& view) {
  Node& afterglow = kit::Rays(table, at::Centre(0, 0, 2100, 2100), Color::Hex(0x5CE1FF, 0.6f));
  Node& box = table.AddChild("Chest", {.size = kSize, .pivot = kFoot});
  Node& glow = box.AddChild("Glow", at::Centre(0, 30, 0, 0));
  kit::Rays(glow, at::Centre(0, 0, 900, 900), theme::kReward.WithAlpha(0.8f));
  kit::Art(glow, "UI/Glow", at::Centre(0, 0, 640, 640), theme::kReward.WithAlpha(0.7f));
  // Must come before Parts is filled, which reads the closed and open pictures from the view.
  BuildPictures(box, view.BoxObj);

  const Parts chest{.afterglow = afterglow,
                    .box = box,
                    .closed = view.BoxObj.closed->node(),
                    .open = view.BoxObj.open->node(),
                    .glow = glow,
                    .tickets = BuildTickets(table, view.TicketObj),
                    .coins = kit::CoinFountain(table, {}),
                    .sparks = kit::Sparks(table, {}),
                    .flare = BuildLight(table, "UI/Glow"),
                    .ring = BuildLight(table, "UI/Ring")};
  chest.coins.SetScale(1.3f);
  chest.sparks.SetScale(2);
  return {.open = [chest] { return Open(chest); }, .vanish = [chest] { return Vanish(chest); }};
}

}  // namespace carrom
