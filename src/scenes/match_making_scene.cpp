/*
 * Builds the search screen and ties together the three components that run it. UIMatchMaking gets
 * handles to all that changes, the Animator holds the clips "Start" and "Stop", and a
 * UIMatchMakingAnimation on the reel passes the moment of the reveal back to UIMatchMaking.
 * "Start" rolls a strip of faces through the opponent's card; "Stop" brakes it on the last place,
 * brings in the real portrait and name, and clears the waiting board. The parts must exist before
 * the view that lists them, and the view before the components that use it.
 */
#include "scenes/match_making_scene.h"

#include "match/controller/game_manager.h"
#include "scenes/table_furniture.h"
#include "shell/screens/ui_match_making.h"
#include "shell/ui/flourishes.h"
#include "shell/ui/loading_screen.h"

namespace carrom {
namespace {

// From the middle of the column.
constexpr float kCardX = 290;
// In these boxes y runs down, so the cards stand above the middle and the pot below it.
constexpr float kCardY = -250;
// A card is 540 high and ends at y = 20; the fee is 104 high and starts at 48, which leaves a gap
// of 28.
constexpr float kFeeY = 100;
constexpr Vec2 kPot{0, 400};

constexpr Box kWindow = at::Top(0, 214, 388, 388);
// It shares the window's centre but is 32 larger, so the frame overlaps the window by 16 on each
// edge.
constexpr Box kPortrait = at::Top(0, 214, 420, 420);
constexpr float kFaceSize = 262;

/// A contender's card, which enters from `side` (-1 left, 1 right).
Node& AddCard(Node& column, float side, std::string_view rarity) {
  Node& card =
      kit::Panel(column, "UI/Card" + std::string(rarity), at::Centre(side * kCardX, kCardY, 424, 540));
  kit::Panel(card, "UI/CardWindow" + std::string(rarity), kWindow);
  kit::SlideIn(card, {side * 420, 0});
  return card;
}

UIMatchMaking::Side FillSide(Node& column, Node& card, float side) {
  // The coins leave from the icon, clear of the figure.
  constexpr Vec2 kFromTheCoin{-108, 30};
  // For the left side this is (-290, 100), and its coins set out from (-398, 130) towards the pot.
  const Vec2 purse{side * kCardX, kFeeY};
  const kit::AmountView fee = kit::Amount(column, kit::kCoinIcon, at::Centre(purse.x, purse.y, 320, 104));
  fee.amount->style = theme::kButton;
  fee.root->Hide();
  kit::PopIn(*fee.root);

  return {.name = kit::Text(card, "", at::Bottom(0, -74, 380, 70), theme::kButton.AtLeast(theme::kLeastName)),
          .portrait = kit::Portrait(card, kPortrait),
          .fee_panel = fee.root,
          .fee = fee.amount,
          .stake = AddCoinStream(column, purse + kFromTheCoin, kPot, 1.9f),
          .particles = kit::Sparks(column, at::Centre(purse.x, kCardY - 60, 0, 0)).Get<Particles>()};
}

/// Faces that roll down through a card's window.
struct Reel {
  // The "Stop" clip reports through this. Its _UIMatchMaking is set only at the end of
  // BuildMatchMakingScene.
  Handle<UIMatchMakingAnimation> events;
  Handle<Node> strip;
  Handle<Image> last;  ///< Above all the others.
};

// The clipped window shows 189 above and below its middle, while the next face begins at 330 - 131
// = 199. With the strip at rest on a place, just one face is in view.
constexpr float kReelPitch = 330;
constexpr int kReelFaces = 9;
constexpr float kLapLength = kReelPitch * kReelFaces;

// Place 0 holds the question mark, places 1 to 12 hold avatars and place 13 holds the image for
// the opponent. Each place lies one pitch above the one before, so the strip moves down to reach
// it.
Reel AddReel(Node& card) {
  Node& window = card.AddChild("Reel", kWindow).AddChild("Window", at::Fill(5));
  window.clips = true;
  Node& strip = window.AddChild("Strip");
  const auto place = [](int i) {
    return at::Centre(0, -kReelPitch * static_cast<float>(i), kFaceSize, kFaceSize);
  };

  Node& unknown = kit::Art(strip, "UI/Circle", place(0), theme::kWell).node();
  kit::Art(unknown, "Icons/Question", at::Fill(60));
  // A random start varies the faces from one search to the next. Each avatar is five numbers on
  // from the one below, and the remainder keeps the number below kAvatarCount.
  const int first = CosmeticRandom().Int(0, kAvatarCount);
  for (int i = 1; i <= kReelFaces + 3; ++i) {
    kit::Art(strip, "Avatars/" + std::to_string((first + 5 * i) % kAvatarCount), place(i));
  }
  // The last image has no picture yet. It lies four places past the end of the lap, so the brake
  // still has faces to roll through.
  return {window.Add<UIMatchMakingAnimation>(), strip, kit::Art(strip, "", place(kReelFaces + 4))};
}

/// The table's board, waiting, with rings that spread from it as if calling for a player.
Node& AddWaitingBoard(Node& column) {
  constexpr int kRings = 3;
  constexpr float kSpreadSeconds = 1.5f;
  Node& place = column.AddChild("WaitingBoard", at::Centre(kPot.x, kPot.y + 20, 620, 620));
  kit::PopIn(place, 0.15f);
  kit::Art(place, "", at::Fill()).picture = Match().TableData()._BoardPrefab;
  for (int i = 0; i < kRings; ++i) {
    Node& ring = kit::Art(place, "UI/Ring", at::Fill(-60), theme::kPaper).node();
    // The rings run a third of a cycle apart. At t = 0.5 their reaches are 0.5, 0.83 and 0.17, and
    // the widest is the faintest. The ring's node belongs to the scene, so the reference outlives
    // this loop.
    const auto spread = [&ring, lead = static_cast<float>(i) / kRings](float t) {
      const float reach = std::fmod(t + lead, 1.f);
      ring.SetScale(reach);
      ring.opacity = 0.8f * (1 - reach);
    };
    ring.Add<PlayWhileShown>([spread] { return tween::Number(0, 1, kSpreadSeconds, spread).Looped(); });
  }
  kit::Art(place, "MarbleImages/striker83_83/" + std::to_string(keys::PlayerShooterSelected.Get()),
           at::Centre(0, 0, 130, 130));
  // In a rematch the opponent is already known, so there is no wait to show.
  place.SetActive(!Match().RematchGame);
  return place;
}

// The clips run long after this returns. They keep their own copy of `reel`, a local of the
// caller, and otherwise refer to nodes and a label that belong to the scene.
void DefineSearch(Animator& animator, const Reel& reel, const UIMatchMaking::Side& opponent, Label& status,
                  Node& board) {
  constexpr float kSpinSeconds = 1.5f;
  constexpr float kBrakeSeconds = 0.6f;
  Node& frame = opponent.portrait.frame->node();
  animator
      .Define("Start",
              [reel, &frame] {
                // One lap is 9 x 330 = 2970, which brings place 9 into the window as the
                // opponent's empty frame fades out.
                return tween::Move(reel.strip, {0, kLapLength}, kSpinSeconds, Ease::kInQuad)
                    .With(tween::Fade(frame, 0, 0.2f));
              })
      .Define("Stop", [reel, &frame, &status, &board, &name = opponent.name->node()] {
        // Set as the clip is made, so the name stays unseen until its fade.
        name.opacity = 0;
        // The strip ends at minus the last image's position, 13 x 330 = 4290 down, which puts that
        // image in the window. After a full lap, 1320 of that remains. The portrait is changed
        // only after the brake.
        return tween::Move(reel.strip, -reel.last->node().position(), kBrakeSeconds, Ease::kOutBack)
            .Then([reel, &frame, &status] {
              reel.events->ChangeOpponentImage();
              status.text = "Opponent found!";
              frame.SetScale(1.5f);
            })
            .Then(tween::Scale(frame, 1, 0.3f, Ease::kOutBack))
            .With(tween::Fade(frame, 1, 0.15f))
            .With(tween::Fade(name, 1, 0.2f))
            .Then(tween::Scale(board, 0, 0.3f, Ease::kInBack))
            .Then([&board] { board.Hide(); });
      });
}

/// The table's emblem over the heap that the two fees make.
Node& AddPot(Node& column) {
  // The node has no size, so its children are placed around the pot's own point.
  Node& pot = column.AddChild("Pot", at::Centre(kPot.x, kPot.y, 0, 0));
  pot.Hide();
  kit::PopIn(pot);
  AddShine(pot, at::Centre(0, 0, 760, 760), theme::kReward.WithAlpha(0.7f));
  Node& heap = kit::Panel(pot, "Heaps/Coins3", at::Centre(0, -20, 430, 358));
  kit::Twinkles(heap, at::Fill(60), 2);
  kit::Text(pot, "Winner takes all", at::Centre(0, 300, 600, 50), theme::kName);
  return pot;
}

}  // namespace

void BuildMatchMakingScene(Stage& stage) {
  Node& screen = stage.canvas().AddChild("Search", at::Fill());
  screen.Add<SceneTransitioner>(scene::kDiscPool);
  kit::Backdrop(screen).picture = Match().TableData().BackGroundImage;
  Node& column = AddColumn(screen);
  const TableHeader header = BuildTableHeader(screen);

  kit::Rays(column, at::Centre(0, kCardY, 1500, 1500), kWhite.WithAlpha(0.22f));
  Label& status = kit::Text(column, Match().RematchGame ? "Rematch!" : "Finding an opponent…",
                            at::Centre(0, -650, 960, 100), theme::kTitle.Sized(72));
  kit::Bob(status.node(), 12, 1.6f);

  Node& board = AddWaitingBoard(column);
  Node& pot = AddPot(column);
  Label& prize = kit::Text(kit::Panel(pot, "UI/PanelDark", at::Centre(0, 196, 460, 140)), "0",
                           at::Fill(24, 4, 24, 22), theme::kTitle.Sized(80).Colored(theme::kReward));
  Node& own_card = AddCard(column, -1, "Rare");
  Node& other_card = AddCard(column, 1, "Legendary");
  // Only the opponent's card has a reel. It is added before FillSide puts the portrait on the
  // card, so the portrait comes later among the card's children.
  const Reel reel = AddReel(other_card);
  // The inner edges of the cards are 156 apart, so this overlaps each card by 37.
  Node& versus = kit::Panel(column, "Icons/Versus", at::Centre(0, kCardY - 30, 230, 230));
  kit::PopIn(versus, 0.3f);

  const UIMatchMaking::View view{.HeaderCoinValue = header.coins.amount,
                                 .ClaiscPoint = header.variant,
                                 .m_Monument = header.emblem,
                                 .player = FillSide(column, own_card, -1),
                                 .opponent = FillSide(column, other_card, 1),
                                 ._Anim = screen.Add<Animator>(),
                                 .MaskEndAvtar = reel.last,
                                 .MixedCoinBg = pot,
                                 ._CoinAmoutText = prize};
  view.opponent.name->text = "Searching…";
  // The reel stands in for the face until an opponent is found.
  view.opponent.portrait.face->node().Hide();
  // This closes the loop from the reel's events to the screen, and must be done before "Stop" can
  // play.
  reel.events->_UIMatchMaking = screen.Add<UIMatchMaking>(view);
  DefineSearch(*view._Anim, reel, view.opponent, status, board);
}

}  // namespace carrom
