/*
 * Builds the tutorial once and leaves the running of it to `TutorialStartManager`, which gets a
 * script of four steps. The board, the man and the hints are made first, because the script refers
 * to their nodes. `BuildCard` and `BuildPanel` then fill in one shared `View` between them, and
 * `TutorialUIHandler` is added only after both have run. The clicks come last, since they call the
 * manager.
 */
#include "scenes/minigame/tutorial_scene.h"

#include "match/table/piece_pictures.h"
#include "minigame/tutorial/tutorial_start_manager.h"
#include "minigame/tutorial/tutorial_ui_handler.h"
#include "scenes/home/reward_parts.h"
#include "scenes/match/discs.h"
#include "scenes/match/match_banner.h"
#include "scenes/minigame/board_cues.h"
#include "scenes/minigame/tutorial_hints.h"
#include "shell/ui/flourishes.h"

namespace carrom {
namespace {

using enum TutorialType;
using kit::Tone;

// The man hangs over the top right pocket, so that nearly any hit pots it.
constexpr std::size_t kPocket = 1;
// Serves twice, for the man and for the "ManPlace" node that the manager gets, so that the two
// cannot drift apart.
constexpr Vec2 kManPlace{2.1f, 2.08f};

/// The card above the board, which says what to do next.
void BuildCard(Node& screen, TutorialUIHandler::View& view) {
  // Transparent rather than hidden: it stays unseen until the "Turn" clip raises its opacity.
  Node& card = kit::Panel(screen, "UI/Paper", at::Centre(0, -760, 1020, 290));
  card.opacity = 0;
  Node& window = kit::Panel(card, "UI/CardWindowTeal", at::Left(140, -8, 210, 210));
  kit::Bob(kit::Art(window, "Tutorial/Finger", at::Centre(0, 4, 135, 162)).node(), 10, 1.6f);
  view.card_texts = {
      kit::Text(card, "", at::Top(125, 70, 700, 72), theme::kInk.Sized(58).Aligned(Align::kLeft)),
      kit::Text(card, "", at::Top(125, 170, 700, 120), theme::kBodyInk.Sized(42).Aligned(Align::kLeft))};
  // Each run squashes the card to a fifth of its height and lets it spring back past full size, so
  // that new text seems to arrive on a turned card. The first run is also what makes the card
  // visible; later ones find it opaque already.
  view.card = card.Add<Animator>().Define("Turn", [&card] {
    card.scale = {1, 0.2f};
    return tween::Scale(card, 1, 0.3f, Ease::kOutBack).With(tween::Fade(card, 1, 0.1f));
  });
}

/// A striker that knocks a man into a pocket, over and over.
Node& BuildOpening(Node& paper, const Box& box) {
  constexpr Vec2 kStrikerFrom{-270, 0};
  constexpr Vec2 kManFrom{20, 0};
  constexpr Vec2 kHole{270, 0};
  Node& window = kit::Panel(paper, "UI/CardWindowTeal", box);
  kit::Art(window, "UI/Circle", at::Centre(kHole.x, kHole.y, 156, 156), theme::kPlum);
  kit::Art(window, "LuckyShot/PocketMarker", at::Centre(kHole.x, kHole.y, 340, 340)).node().SetScale(0.85f);
  Node& man = kit::Art(window, "MarbleImages/marble83_83/Light/0", at::Centre(0, 0, 104, 104)).node();
  Node& striker = kit::Art(window, "MarbleImages/striker83_83/0", at::Centre(0, 0, 140, 140)).node();

  // The function outlives this call, so it holds the two nodes by reference to the nodes
  // themselves and the positions by value.
  window.Add<PlayWhileShown>([=, &man, &striker] {
    // Puts both discs back at the start of every round. It is kept by the tween and run later,
    // hence the captures by value.
    const auto set_up = [=, &man, &striker] {
      striker.SetPosition(kStrikerFrom);
      man.SetPosition(kManFrom);
      man.SetScale(1);
    };
    // May capture everything by reference, as it is called only while the sequence is being put
    // together and is not kept.
    const auto fade = [&](float to) {
      return tween::Fade(striker, to, 0.25f).With(tween::Fade(man, to, 0.25f));
    };
    // The striker draws back from -270 to -314 and then darts to 20 - 118 = -98. The pictures are
    // 140 and 104 wide, so they touch at 70 + 52 = 122 apart; stopping at 118 lets them just meet
    // before the man sets off. The striker rolls on to where the man stood, and the man shrinks as
    // if it dropped into the hole. Both have faded out before the loop starts again, so the jump
    // back to the start is not seen.
    return tween::Call(set_up)
        .Then(fade(1))
        .Then(tween::Move(striker, kStrikerFrom - Vec2{44, 0}, 0.7f, Ease::kInOutSine))
        .Then(tween::Move(striker, kManFrom - Vec2{118, 0}, 0.16f, Ease::kLinear))
        .Then(tween::Move(man, kHole, 0.5f).With(tween::Move(striker, kManFrom, 0.7f)))
        .Then(tween::Scale(man, 0.6f, 0.24f, Ease::kInQuad))
        .Then(fade(0))
        .Looped();
  });
  return window;
}

// Takes the same box as the opening, so only one of the two pictures should be shown at a time. It
// starts hidden.
Node& BuildEnding(Popup& popup, Node& paper, const Box& box) {
  Node& ending = paper.AddChild("Ending", box);
  ending.Hide();
  Halo(ending, at::Centre(0, 0, 640, 640));
  kit::PopIn(kit::Art(ending, "Emblems/Win", at::Centre(0, 0, 470, 360)).node(), 0.15f);
  Node& confetti = kit::Confetti(popup.root());
  // The confetti hangs from the popup's root, not from `ending`, so showing the ending would not
  // bring it along. This call shows it each time the ending appears.
  ending.Add<PlayWhileShown>([&confetti] { return tween::Call([&confetti] { confetti.Show(); }); });
  return ending;
}

// Carries the buttons out of `BuildPanel`, because what they do can be attached only once the
// manager exists.
struct Buttons {
  Button& start;
  Button& home;
  Button& play;
};

// Makes the popup for both ends of the tutorial: the two pictures, the two texts and the buttons
// of each end go into `view`.
Buttons BuildPanel(Node& screen, TutorialUIHandler::View& view) {
  const kit::TitledPopup dialog = kit::Dialog(screen, "Tutorial", "", {920, 930});
  Node& paper = dialog.content;
  const Box picture = at::Top(0, 190, 800, 350);
  view.TutorialCanvas = dialog.popup;
  view.opening = BuildOpening(paper, picture);
  view.ending = BuildEnding(dialog.popup, paper, picture);
  view.panel_texts = {dialog.title,
                      kit::Text(paper, "", at::Top(0, 490, 760, 180), theme::kBodyInk.Sized(46))};

  const Buttons buttons{
      kit::TextButton(paper, "TutorialStart", at::Bottom(0, -80, 440, 140), Tone::kGo, "Start"),
      kit::TextButton(paper, "TutorialHome", at::Bottom(-225, -80, 330, 140), Tone::kNeutral, "Home",
                      "Icons/Home"),
      kit::TextButton(paper, "TutorialPlay", at::Bottom(175, -80, 430, 140), Tone::kGo, "Yes, play!",
                      "Icons/Play")};
  view._StartTutButton = buttons.start.node();
  view._TutCompleteButton = buttons.home.node();
  view._TutCompleteYesButton = buttons.play.node();
  // "Start" spans -220 to 220 and would cover parts of "Home" (-390 to -60) and "Yes, play!" (-40
  // to 390), so it must not be shown together with them.
  for (Button* button : {&buttons.start, &buttons.home, &buttons.play}) button->node().Hide();
  kit::PopIn(buttons.start.node());
  return buttons;
}

}  // namespace

void BuildTutorialScene(Stage& stage) {
  const Board board = BuildBoard(stage);
  CarromMen& man = AddPiece(board.pieces, "Man", kManPlace, CarromMenType::WHITE, 1, on_board::WhiteMan(0));
  // The marker and the hints use the same index, `kPocket`, so the marked pocket is the one that
  // the aiming lane leads to.
  BuildPocketMarker(board.surface, measure::kPockets[kPocket]);
  const TutorialHints hints = BuildTutorialHints(board, man, *board.geometry._Pockets[kPocket]);
  // Nothing in this function shows them again; the manager receives all three nodes through its
  // script below.
  for (Node* waiting : {&man.node(), &board.striker.node(), &board.slider}) waiting->Hide();

  Node& screen = stage.canvas().AddChild("TutorialScreen", at::Fill());
  TutorialUIHandler::View view;
  BuildCard(screen, view);
  Button& leave = kit::RoundButton(screen, "TutorialLeave", at::Centre(-436, 720, 128, 128), Tone::kNeutral,
                                   "Icons/Back");
  const Buttons buttons = BuildPanel(screen, view);
  const UIResultScreen::Banner banner = BuildMatchBanner(screen);
  banner.PotThe->Hide();
  screen.Add<TutorialUIHandler>(view);

  // "Drag" and "Pull" must match the names of clips that `BuildTutorialHints` defines on
  // `hints.animator`. The first and last steps name no clip.
  auto& manager = screen.Add<TutorialStartManager>(
      StepMachine::Script{._tutorialSequence = {{TutorialStart},
                                                {DragTutorial, "Drag"},
                                                {PullTutorial, "Pull"},
                                                {TutorialComplete}},
                          ._ControlData = {{ControlType::StrikerPull, board.striker.node(), board.slider,
                                            hints.animator, hints.finger}},
                          ._CarromPuck = man.node(),
                          .CircleAnim = BuildTouchRipples(board),
                          .panel = view.TutorialCanvas},
      TutorialStartManager::View{board.pieces.AddChild("ManPlace", at::Point(kManPlace)), banner.TurnTextBg,
                                 banner.TurnTxt});

  // The one way out, shared by "Home", the round button, the back key and dismissing the popup.
  // Leaving halfway therefore makes the same call as going home at the end.
  const auto go_home = [&manager] { manager.OnTutorialComplete(); };
  buttons.start.OnClick(manager, &TutorialStartManager::OnTutorialStart);
  buttons.play.OnClick(manager, &TutorialStartManager::OnTutorialYesButton);
  buttons.home.OnClick(go_home);
  leave.OnClick(go_home);
  screen.Add<BackKey>(go_home);
  view.TutorialCanvas->dismiss = go_home;
}

}  // namespace carrom
