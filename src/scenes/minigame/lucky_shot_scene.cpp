/*
 * Assembles the Lucky Shot from a board, a set of targets and one panel that serves as start, win
 * and miss screen. The build functions fill a shared View step by step, and only then is the
 * panel's handler made from it. The manager comes after that, since its script needs the popup,
 * the queen and the ripples. Clicks are connected last, when both components exist: the manager
 * takes start, exit, replay and back, and the panel's handler takes the collecting of a prize.
 */
#include "scenes/minigame/lucky_shot_scene.h"

#include "minigame/lucky_shot/mini_game_start_manager.h"
#include "progression/flight/effect_controllers.h"
#include "scenes/home/reward_parts.h"
#include "scenes/minigame/board_cues.h"
#include "scenes/minigame/lucky_shot_parts.h"
#include "scenes/minigame/lucky_shot_table.h"
#include "shell/ui/flourishes.h"
#include "shell/ui/safe_area.h"
#include "shell/ui/wallet_counter.h"

namespace carrom {
namespace {

using enum TutorialType;
using kit::Tone;
using View = MiniGameTutorialUIHandler::View;

/// A quarter of a match's, so that the striker's last nudge still counts.
constexpr float kStrikerStopSpeed = 0.05f;

/// The counters stay bright over the panel, since it both pays and charges.
void BuildCounters(Node& screen) {
  Node& top = AddSafeArea(screen);
  top.order = theme::order::kPopup + 1;
  const kit::AmountView coins = kit::Counter(top, Purse::kCoins, at::TopLeft(180, 70, 300, 82));
  kit::Counter(top, Purse::kDiamonds, at::TopRight(-150, 70, 240, 82));
  // The coin counter's icon is handed on here, so the counters have to be built first.
  screen.AddChild("Flight", at::Fill()).Add<MiniGameEffectController>(coins.icon);
}

void BuildHeading(Node& screen, View& view) {
  // The call gives the label, whose parent is the ribbon. Keeping the parent lets the ribbon and
  // its text be shown and hidden as one.
  view.LuckyShootobj =
      kit::Ribbon(screen, MiniGameTutorialUIHandler::kTitle, at::Centre(0, -762, 640, 132)).node().parent();
  // One full-size node groups the goal's text and the row of prizes, so a single handle controls
  // both.
  Node& goal = screen.AddChild("Goal", at::Fill());
  kit::Text(goal, MiniGameTutorialUIHandler::kGoal, at::Centre(0, -654, 1000, 70), theme::kName.Sized(46));
  PrizeRow(goal, at::Centre(0, 745, 860, 96));
  view.LuckyShootdescriptionobj = goal;

  view.LuckyShootobj->Hide();
  goal.Hide();
  kit::PopIn(*view.LuckyShootobj, 0.15f);
  kit::SlideIn(goal, {0, 30}, 0.25f);
}

void BuildPrize(Popup& popup, Node& paper, View& view) {
  // This hangs from the popup's root, not from the paper, so the fireworks can fill an area larger
  // than the panel. Confetti and fireworks are both switched on here and follow the visibility of
  // this node.
  view.HeaderObj = popup.root().AddChild("Festivities", at::Fill());
  kit::Confetti(*view.HeaderObj).Show();
  kit::Fireworks(*view.HeaderObj, at::Centre(0, -620, 900, 360), 0.2f).Show();

  Node& prize = paper.AddChild("Prize", at::Top(0, 320, 800, 640));
  Halo(prize, at::Centre(0, -60, 760, 760));
  // The heap has no picture and the amount no text yet, since both depend on the ring that was
  // hit.
  view.prize_heap = kit::Art(prize, "", at::Centre(0, -70, 504, 420));
  kit::PopIn(view.prize_heap->node(), 0.15f);
  view.prize_amount =
      kit::Text(prize, "", at::Bottom(0, -90, 760, 130), theme::kTitle.Sized(104).Colored(theme::kReward));
  // The prize shrinks to 0.6 and fades over the same 0.3 seconds, so it is gone before it stops
  // shrinking.
  view.CongratulationCanvasObj = prize.Add<Animator>().Define("Collected", [&prize] {
    return tween::Scale(prize, 0.6f, 0.3f, Ease::kInBack).With(tween::Fade(prize, 0, 0.3f, Ease::kInQuad));
  });
}

Node& BuildBetterLuck(const kit::TitledPopup& dialog) {
  Node& message = dialog.popup.body().AddChild("BetterLuck", at::Fill());
  // The panel's own title is empty, so this one takes its place on the ribbon.
  const Box ribbon = dialog.title.node().parent()->box;
  kit::Text(message.AddChild("Title", ribbon), "Missed!", dialog.title.node().box, dialog.title.style);
  Node& window = kit::Panel(message, "UI/CardWindowTeal", at::Top(0, 315, 800, 400));
  // The three rings share a centre and go from largest to smallest, so that each later one lies on
  // top of the one before.
  kit::Art(window, "LuckyShot/RingGreen", at::Centre(150, 0, 320, 320));
  kit::Art(window, "LuckyShot/RingRed", at::Centre(150, 0, 210, 210));
  kit::Art(window, "LuckyShot/RingYellow", at::Centre(150, 0, 100, 100));
  Node& queen = kit::Art(window, "LuckyShot/GoldQueen", at::Centre(-190, 50, 156, 156)).node();
  kit::Rock(queen);
  kit::Bob(kit::Art(window, "Emoji/0/0", at::Centre(-270, -90, 140, 140)).node(), 8, 1.8f);
  kit::Text(message, "Better luck next time!", at::Top(0, 600, 780, 90), theme::kInk.Sized(66));
  kit::Text(message, "A new board is waiting.", at::Top(0, 684, 780, 60), theme::kBodyInk.Sized(42));
  return message;
}

// Carries the buttons out of BuildPanel, because the manager that handles their clicks does not
// exist yet at that point. The nodes are also in the View, for showing and hiding.
struct Buttons {
  Button& start;
  Button& exit;
  Button& replay;
};

Buttons BuildPanel(Node& screen, View& view) {
  const kit::TitledPopup dialog = kit::Dialog(screen, "LuckyPanel", "", {920, 980});
  // Without the cross, the panel is left through its buttons or through `dismiss`.
  dialog.close.node().Hide();
  Node& paper = dialog.content;
  view.TutorialCanvas = dialog.popup;
  view._InfoTitle = dialog.title;
  view._DescriptionText = kit::Text(paper, "", at::Top(0, 590, 790, 80), theme::kBodyInk.Sized(42));
  view.GroupCoinLuckyShootimg = LuckyShotPoster(paper);
  view.BetterLuckNextTimeobj = BuildBetterLuck(dialog);
  BuildPrize(dialog.popup, paper, view);

  // Collect and Start share this box, so only one of them may be shown at a time. Exit spans -395
  // to -95 and Replay -75 to 395, so those two fit side by side but would cover this one.
  const Box foot = at::Bottom(0, -80, 440, 140);
  view._CollectButton = kit::TextButton(paper, "LuckyCollect", foot, Tone::kReward, "Collect");
  const Buttons buttons{kit::TextButton(paper, "LuckyStart", foot, Tone::kGo, "Start"),
                        kit::TextButton(paper, "LuckyExit", at::Bottom(-245, -80, 300, 140), Tone::kNeutral,
                                        "Exit", "Icons/Home"),
                        PricedButton(paper, "LuckyReplay", at::Bottom(160, -80, 470, 140), "Replay")};
  view._StartTutButton = buttons.start.node();
  view._TutCompleteButton = buttons.exit.node();
  view._TutCompleteYesButton = buttons.replay.node();
  return buttons;
}

}  // namespace

void BuildLuckyShotScene(Stage& stage) {
  const Board board = BuildBoard(stage);
  board.striker.stop_speed = kStrikerStopSpeed;
  // The striker is shot by pulling it, as the script's StrikerPull says, so the slider is not
  // shown, though the script still receives it.
  board.slider.Hide();
  const MiniGameTutorialUIHandler::Table table = BuildLuckyShotTable(board);

  Node& screen = stage.canvas().AddChild("LuckyShotScreen", at::Fill());
  View view;
  BuildCounters(screen);
  BuildHeading(screen, view);
  const Buttons buttons = BuildPanel(screen, view);

  auto& panel = screen.Add<MiniGameTutorialUIHandler>(table, view);
  // The script runs from the start through the pull to the end. It shares the panel's popup and
  // the table's queen with the handler above, so both components act on the same nodes.
  auto& manager = screen.Add<MiniGameTutorialStartManager>(
      StepMachine::Script{._tutorialSequence = {{TutorialStart}, {PullTutorial}, {TutorialComplete}},
                          ._ControlData = {{ControlType::StrikerPull, board.striker.node(), board.slider}},
                          ._CarromPuck = table.QueenObj->node(),
                          .CircleAnim = BuildTouchRipples(board),
                          .panel = view.TutorialCanvas},
      BuildQueenGlow(*table.QueenObj));

  buttons.start.OnClick(manager, &MiniGameTutorialStartManager::OnTutorialStart);
  buttons.exit.OnClick(manager, &MiniGameTutorialStartManager::OnTutorialComplete);
  buttons.replay.OnClick(manager, &MiniGameTutorialStartManager::OnTutorialYesButton);
  view._CollectButton->OnClick(panel, &MiniGameTutorialUIHandler::CollectButtonmethod);
  // The manager and the popup both live below `screen`, so the reference held here stays valid as
  // long as the popup can use it.
  view.TutorialCanvas->dismiss = [&manager] { manager.OnBackKey(); };
  // The back key runs the same function as dismissing the popup, so the manager decides in both
  // cases.
  screen.Add<BackKey>(view.TutorialCanvas->dismiss);
}

}  // namespace carrom
