/*
 * Builds four pieces that turn over together: three game cards and, below them, the pass-and-play
 * switch. Each piece is a root with a front and a back, and starts with the back hidden.
 * BuildModeCards gathers them in a vector, which the two clips of the flag "Check" use to turn
 * them all one way or the other. The buttons of both sides go back to the caller.
 */
#include "scenes/home/mode_cards.h"

#include "shell/screens/variant.h"
#include "shell/ui/flourishes.h"
#include "shell/ui/kit.h"

namespace carrom {
namespace {

using kit::Tone;

struct CardLook {
  Variant variant;
  const char* name;  ///< Of its button and of its picture.
  const char* skin;
  const char* motto;
};

// The position in this table is also the card's place from left to right and its index in both
// arrays of ModeCards, so it must follow Variant.
constexpr std::array<CardLook, 3> kCards{
    {{Variant::kDiscPool, "DiscPool", "UI/CardRare", "Pot all your discs"},
     {Variant::kCarromGame, "CarromGame", "UI/CardLegendary", "Cover the queen"},
     {Variant::kFreeStyle, "FreeStyle", "UI/CardEpic", "Race for points"}}};

/// Something with two faces, of which one is shown.
struct TwoSided {
  Handle<Node> root;
  Handle<Node> front;
  Handle<Node> back;
};

TwoSided AddTwoSided(Node& room, const Box& box, float entrance_delay) {
  Node& root = room.AddChild("TwoSided", box);
  kit::SlideIn(root, {0, 70}, entrance_delay);
  TwoSided sides{root, root.AddChild("Front", at::Fill()), root.AddChild("Back", at::Fill())};
  sides.back->Hide();
  return sides;
}

// Each piece shrinks to zero width, changes its face while nothing can be seen, and widens again
// over twice the time. The starts are 0.08 s apart: with four pieces the last begins at 0.24 s and
// ends at 0.24 + 0.15 + 0.30 = 0.69 s.
Tween TurnOver(const std::vector<TwoSided>& row, bool to_back) {
  constexpr float kHalfTurnSeconds = 0.15f;
  constexpr float kStagger = 0.08f;
  Tween all;
  for (float delay = 0; const TwoSided& sides : row) {
    all = all.With(tween::Delay(delay)
                       .Then(tween::Scale(sides.root, Vec2{0, 1.06f}, kHalfTurnSeconds, Ease::kInQuad))
                       .Then([sides, to_back] {
                         sides.front->SetActive(!to_back);
                         sides.back->SetActive(to_back);
                       })
                       .Then(tween::Scale(sides.root, 1, 2 * kHalfTurnSeconds, Ease::kOutBack)));
    delay += kStagger;
  }
  return all;
}

Button& AddCard(Node& side, std::string name, const CardLook& look, std::string_view skin,
                std::string motto) {
  Button& button = kit::CardButton(side, std::move(name), at::Fill());
  Node& card = kit::Panel(button.node(), skin, at::Fill());
  Node& picture = kit::Panel(card, std::string("Variants/") + look.name, at::Top(0, 193, 300, 354));
  kit::Twinkles(picture, at::Fill(36, 36, 36, 170), 0.3f + 0.07f * static_cast<float>(look.variant));
  kit::Text(card, std::string(InfoOf(look.variant).title), at::Top(0, 408, 292, 56),
            theme::kButton.Sized(44));
  kit::Text(card, std::move(motto), at::Top(0, 454, 292, 36), theme::kLabel.Sized(27));
  return button;
}

void AddFace(Node& parent, int avatar, const Box& box) {
  Node& rim = kit::Art(parent, "UI/Circle", box, theme::kPlum).node();
  kit::Art(rim, "UI/Circle", at::Fill(3), theme::kPaper);
  kit::Art(rim, "Avatars/" + std::to_string(avatar), at::Fill(8));
}

/// Two faces, side by side, about the middle of `box`.
void AddFriends(Node& parent, const Box& box) {
  Node& pair = parent.AddChild("Friends", box);
  const float size = box.size.y;
  // The centres are 0.76 of a face apart, so the two overlap: at a height of 100 they stand at -38
  // and 38 and share 24 units.
  AddFace(pair, 3, at::Centre(-size * 0.38f, 0, size, size));
  AddFace(pair, 2, at::Centre(size * 0.38f, 0, size, size));
}

void AddPassAndPlaySwitch(const TwoSided& sides, ModeCards& cards) {
  cards.turn_over =
      kit::TextButton(*sides.front, "PassAndPlay", at::Centre(0, 0, 640, 140), Tone::kGo, "Pass & Play");
  Label& caption = kit::CaptionOf(*cards.turn_over);
  caption.style = theme::kTitle.Sized(62);
  caption.node().box = at::Fill(190, 0, 10, 0);
  AddFriends(kit::FaceOf(*cards.turn_over), at::Left(96, 0, 170, 92));

  Node& plate = kit::Panel(*sides.back, "UI/PanelDark", at::Centre(0, 2, 840, 146));
  kit::Text(plate, "Pass & Play", at::Centre(40, -30, 600, 56), theme::kButton.Colored(theme::kReward));
  kit::Text(plate, "Two players, one board. Pick a game!", at::Centre(40, 20, 660, 42),
            theme::kBody.Sized(32));
  cards.turn_back =
      kit::RoundButton(plate, "PassAndPlayBack", at::Left(50, -8, 132, 132), Tone::kNeutral, "Icons/Back");
  // Hidden by itself as well as with the back, so TurnOver, which switches just the two faces,
  // does not bring it up.
  cards.turn_back->node().Hide();
  kit::PopIn(cards.turn_back->node());
}

}  // namespace

ModeCards BuildModeCards(Node& room) {
  constexpr float kPitch = 348;
  constexpr float kStagger = 0.06f;
  ModeCards cards;
  std::vector<TwoSided> row;
  for (std::size_t i = 0; i < kCards.size(); ++i) {
    const CardLook& look = kCards[i];
    const auto place = static_cast<float>(i);
    // The reference is good until the next emplace_back, which may move the vector's contents, so
    // it must not be kept beyond this pass. The cards stand at -348, 0 and 348.
    const TwoSided& sides =
        row.emplace_back(AddTwoSided(room, at::Top((place - 1) * kPitch, 258, 334, 508), place * kStagger));
    cards.against_computer[i] = AddCard(*sides.front, look.name, look, look.skin, look.motto);
    cards.pass_and_play[i] =
        AddCard(*sides.back, std::string("Pass") + look.name, look, "UI/CardTeal", "Two players");
    AddFriends(cards.pass_and_play[i]->node(), at::Top(0, 326, 170, 100));
  }
  AddPassAndPlaySwitch(row.emplace_back(AddTwoSided(room, at::Top(0, 606, 840, 146), 3 * kStagger)), cards);

  // Defined last, because each clip copies the row as it stands here; a piece added later would
  // not turn.
  cards.animator = room.Add<Animator>().DefineFlag(
      "Check", [row] { return TurnOver(row, true); }, [row] { return TurnOver(row, false); });
  return cards;
}

}  // namespace carrom
