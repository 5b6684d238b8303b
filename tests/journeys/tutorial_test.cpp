/*
 * Goes through the tutorial as a newcomer would and checks its steps, its ways out and that
 * earlier matches leave no trace in it. Gestures come either from ScriptedPlayer, which can miss
 * or foul on purpose, or from CopyTheFinger, which repeats what the hint finger shows. OpenHelp
 * must run from the home screen, and PlayToTheEnd builds on it, copying one gesture for the slide
 * and one for the shot.
 */
#include "match/board/board_geometry.h"
#include "match/controller/game_manager.h"
#include "match/striker/striker.h"
#include "selfplay/match_setup.h"
#include "selfplay/scripted_player.h"
#include "support/scripted_game_test.h"

namespace carrom {
namespace {

Vec2 OnScreen(Vec2 place) { return Camera::Main->WorldToScreen(place); }

class TutorialTest : public ScriptedGameTest {
 protected:
  void OpenHelp() {
    Press("Settings");
    Press("Help");
    ASSERT_EQ(SceneName(), scene::kTutorial);
  }

  static CarromMen& Man() { return *BoardGeometry::Instance->pieces().front(); }
  static Node& Finger() { return *Scene().Find("HintFinger"); }

  /// Does what a newcomer does: watches the finger make its gesture, and copies it.
  void CopyTheFinger() {
    // The finger counts as pressing only while its spot is shown at full scale, so the time in
    // which the spot grows or shrinks is left out.
    const auto is_pressing = [] {
      return Finger().IsShown() && Finger().Find("Spot")->IsShown() && Finger().Find("Spot")->scale.x == 1;
    };
    // A gesture already under way is let go by first, since its starting point has been missed.
    // The next press gives the start of the drag and its release the end.
    WaitUntil([&] { return !is_pressing(); });
    WaitUntil(is_pressing);
    const Vec2 from = OnScreen(Finger().WorldPosition());
    WaitUntil([&] { return !is_pressing(); });
    Drag(from, OnScreen(Finger().WorldPosition()), 0.5, 0.5);
  }

  void PlayToTheEnd() {
    OpenHelp();
    Press("TutorialStart");
    CopyTheFinger();
    CopyTheFinger();
    WaitForControl("TutorialPlay");
  }

  ScriptedPlayer player{*this};
};

TEST_F(TutorialTest, LeadsThroughEveryStepDespiteAMissAndAFoul) {
  OpenHelp();
  EXPECT_TRUE(Sees("How to Play"));
  Press("TutorialStart");
  EXPECT_TRUE(Sees("1. Slide"));
  const Vec2 start = Man().position();

  // A shot before the slide must have no effect: the turn stays in aiming and the first step stays
  // on the panel.
  player.Shoot({0, 1}, 1);
  EXPECT_TRUE(Match().IsAiming()) << "the striker must wait for the slide";
  EXPECT_TRUE(Sees("1. Slide"));

  // A flick of the slider, over before the slide's hint has bowed out.
  const Vec2 handle = OnScreen(Scene().Find("SliderHandle")->WorldPosition());
  Drag(handle, handle + Vec2{40, 0}, 0.05);
  Wait(1);
  EXPECT_TRUE(Sees("2. Pull and release"));
  EXPECT_TRUE(Finger().IsShown());

  // Where it starts, hardly any hit would miss.
  Man().node().SetWorldPosition(Striker::Instance->position() + Vec2{0, 1});
  player.Shoot({0, 1}, 0.1f);
  ASSERT_FALSE(Match().IsAiming());
  player.WaitForTurn();
  ASSERT_FALSE(Man().pIsPotted);
  // After a miss the man returns to his first place, not to the one he was moved to above.
  EXPECT_LT(Distance(Man().position(), start), 0.001f);
  EXPECT_TRUE(Finger().IsShown());

  // Aimed straight at a pocket, the striker itself goes in, which makes the foul.
  player.Shoot(Normalized(BoardGeometry::Instance->_Pockets[3]->position() - Striker::Instance->position()),
               0.3f);
  WaitForText("FOUL");
  EXPECT_EQ(outside->device.vibrations.size(), 1u);
  player.WaitForTurn();
  // A foul repeats the second step instead of sending the newcomer back to the slide.
  EXPECT_TRUE(Sees("2. Pull and release"));

  player.Slide(measure::kBaselineEnd);
  // Aims from the baseline's end at the man's first place, turned slightly so that he is struck
  // off centre.
  player.Shoot(Rotated(Normalized(start - Striker::Instance->position()), 2.5f), 0.5f);
  WaitUntil([] { return Man().pIsPotted; });
  Wait(2);
  EXPECT_TRUE(Sees("Well done!"));
  // The text comes before the button works: two seconds after the man is potted home cannot be
  // tapped yet, and half a second later it can.
  EXPECT_FALSE(CanTap("TutorialHome"));
  Wait(0.5);
  Tap("TutorialHome");
  EXPECT_EQ(SceneName(), scene::kHome);
}

TEST_F(TutorialTest, CopyingTheFingerPotsTheManOnEveryScreenAndAfterEveryVariant) {
  const std::pair<Vec2, Variant> cases[] = {{{1080, 1920}, Variant::kFreeStyle},
                                            {{1080, 2160}, Variant::kCarromGame},
                                            {{1080, 2400}, Variant::kDiscPool},
                                            {{720, 1600}, Variant::kFreeStyle}};
  for (const auto& [screen, variant] : cases) {
    SCOPED_TRACE(screen.y);
    options().screen = screen;
    Restart();
    // The variant is chosen after Restart and differs between the rows, since the tutorial must
    // play the same whatever was selected before.
    Match().SelectVariant(variant);
    PlayToTheEnd();
    // A foul makes the device vibrate, as the test above shows, so an empty list means that the
    // copied shot was none.
    EXPECT_TRUE(outside->device.vibrations.empty()) << "the shot that is taught must be no foul";
  }
}

TEST_F(TutorialTest, YesStartsDiscPoolAgainstTheComputer) {
  // Free Style and a switched-off computer are the opposite of what the button must start, so
  // leftover settings would show.
  Match().SelectVariant(Variant::kFreeStyle);
  Match()._EnableBot = false;
  PlayToTheEnd();
  Press("TutorialPlay");
  EXPECT_EQ(SceneName(), scene::kMatchMaking);
  WaitForScene(scene::kDiscPool);
  EXPECT_TRUE(Match().IsAgainstComputer());
  EXPECT_EQ(Match()._Player[0]._Type, CarromMenType::WHITE);
  EXPECT_TRUE(player.WaitForTurn());
}

TEST_F(TutorialTest, TheBackKeyGoesHomeFromThePanelAndFromTheBoard) {
  for (const bool started : {false, true}) {
    OpenHelp();
    if (started) Press("TutorialStart");
    Back();
    EXPECT_EQ(SceneName(), scene::kHome);
  }
}

TEST_F(TutorialTest, TheAimLineIsTheStrikersOwnOnEveryVisitAfterAMatch) {
  // A changed aim and a real match give the striker a line that the tutorial must not take over.
  // The wait for IsEquipped makes sure that the equipment has been applied before the match is
  // left.
  keys::PlayerShooterAimValue.Set(0.5f);
  StartMatch(*this, {.two_players = false});
  WaitUntil([] { return Striker::Instance && Striker::Instance->IsEquipped(); });
  Wait(0.5);
  Scene().Load(scene::kHome);
  WaitForScene(scene::kHome);
  std::vector<float> lines;
  for (int visit = 0; visit < 3; ++visit) {
    OpenHelp();
    Press("TutorialStart");
    Wait(0.5);
    lines.push_back(Striker::Instance->m_SlingShotLineDistance);
    Back();
    WaitForScene(scene::kHome);
  }
  // Neither an old match's line nor one that grows with each visit.
  EXPECT_THAT(lines, testing::Each(testing::FloatEq(3)));
}

}  // namespace
}  // namespace carrom
