/*
 * Checks what a running match shows: where its parts lie on several screens, what its texts say,
 * and how the timer's colours blend. The layout test measures nodes with BoundsOf in screen
 * pixels, while the others start a match, play or wait, and read texts or count events. Screen
 * size and seed are set in options() before Restart, so that the game starts up with them.
 */
#include "engine/graphics/placement.h"
#include "shell/screens/hud/timer_gradient.h"
#include "shell/ui/theme.h"
#include "support/match_test.h"

namespace carrom {
namespace {

using enum Variant;

class MatchScreen : public MatchTest {
 protected:
  /// The part of the screen that the named node takes up: its box, or for a sprite the size given.
  static Rect BoundsOf(std::string_view name, Vec2 size_in_world = {}) {
    // Stays empty if no shown node has the name; if several have it, the one visited last counts.
    Rect bounds;
    VisitShown(Scene(), [&](const Node& node, const Placement& placement) {
      if (node.name != name) return;
      // With a size, the box is laid around the node's own origin, in the units that its placement
      // maps to the screen.
      bounds = placement.to_screen.Bounds(size_in_world == Vec2{} ? placement.area
                                                                  : Rect::Around({}, size_in_world));
    });
    return bounds;
  }
};

TEST_F(MatchScreen, EverythingHasItsOwnRoomOnEveryScreen) {
  constexpr Vec2 kSlider = Vec2{700, 124} / measure::kPixelsPerUnit;
  for (const Vec2 screen : {Vec2{1080, 1920}, {1080, 2160}, {1080, 2340}, {1080, 2400}, {720, 1600}}) {
    options().screen = screen;
    Restart();
    for (const bool two_players : {false, true}) {
      SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y << (two_players ? " for two" : ""));
      Start({kCarromGame, 1, two_players});
      const Rect frame = BoundsOf("Wood", {2 * measure::kFrame, 2 * measure::kFrame});
      // The intersection equals the frame only if no part of the frame sticks out of the screen.
      EXPECT_EQ(frame.Intersection({{}, screen}), frame);
      EXPECT_GT(frame.Size().x, 0.97f * screen.x);
      // The queen starts on the board's centre, so she must appear within half a pixel of the
      // middle of the frame.
      EXPECT_LT(Distance(Camera::Main->WorldToScreen(Piece('Q').position()), frame.Centre()), 0.5f);

      const float banner_top = screen.y - theme::kBannerHeight * App::Current().canvas_scale();
      std::vector<Rect> column{BoundsOf("Header"), frame, BoundsOf("Slider", kSlider), BoundsOf("Footer")};
      // With two players the second slider lies between the header and the board, so it is
      // inserted at that place in the column.
      if (two_players) column.insert(column.begin() + 1, BoundsOf("SliderP2", kSlider));
      float above = 0;
      // Here y grows downwards. exchange hands back where the previous part ended and stores where
      // this one ends, so each part must begin at or below the end of the one before. The first is
      // held against 0, the top of the screen.
      for (const Rect& part : column) EXPECT_GE(part.min.y, std::exchange(above, part.max.y));
      EXPECT_LE(above, banner_top);

      // A full pull fits behind either baseline.
      for (const float back : {-1.f, 1.f}) {
        // Takes the pull straight back from the middle of the baseline at the longest drag
        // allowed; where the finger then is must still be on the screen.
        const Vec2 finger =
            InWorld({0, back * measure::kBaselineY}) + Vec2{0, back * SlingShot::m_MaxDragRange};
        EXPECT_TRUE((Rect{{}, screen}).Contains(Camera::Main->WorldToScreen(finger)));
      }
    }
  }
}

TEST_F(MatchScreen, TheDisplayNamesTheSidesCountsDownAndRemarksOnANearWinOnce) {
  Start({kFreeStyle, 3});
  // 15 s and the new player's equipment's 0.42 s.
  EXPECT_THAT(Texts(), testing::IsSupersetOf({"Player 1", "Player 2", "0 / 160", "16"}));
  EXPECT_FALSE(Sees("PRIZE") || CanTap("PlayerAvatar"));
  Wait(1);
  EXPECT_THAT(Texts(), testing::Contains("15"));

  Start({kDiscPool, 3, false});
  EXPECT_THAT(Texts(), testing::IsSupersetOf({"PRIZE", "5,000", Match().pOpponentProfileData._Name.c_str()}));
  int near_wins = 0;
  Hear(Match().ChatCueEvent, [&](ChatCue cue) { near_wins += cue == ChatCue::kNearToWinBot; });
  // Two shots follow each other in a position near the win, yet the remark must come just once.
  PlayShot("WBBBBB");
  PlayShot("WB");
  EXPECT_EQ(near_wins, 1);
}

TEST_F(MatchScreen, AMatchLostToTheComputerLeavesItNobodysTurn) {
  // A game in which the player's turns run out before the computer has potted all its men.
  options().seed = 2;
  Restart();
  Start({kDiscPool, 0, false});
  std::optional<WinType> lost_by;
  Hear(Match().GameOverEvent, [&](const Player&, WinType type) { lost_by = type; });
  WaitForText("Opponent Won", 200);
  ASSERT_EQ(lost_by, WinType::Leave);
  // The turn still stands at the player after the end, so the turn alone must not bring the text
  // back.
  EXPECT_EQ(Match()._PlayerTurn, Turn::PLAYER_1);
  Wait(0.3);
  EXPECT_FALSE(Sees("Your turn"));
}

TEST(TimerGradient, BlendsOrStepsBetweenItsKeys) {
  TimerGradient gradient{.keys = {{{1, 0, 0}, 0}, {{0, 1, 0}, 1}}};
  EXPECT_EQ(gradient.Evaluate(0.5f), (Color{0.5f, 0.5f, 0}));
  // Times outside the keys take the colour of the nearest end.
  EXPECT_EQ(gradient.Evaluate(-1), (Color{1, 0, 0}));
  EXPECT_EQ(gradient.Evaluate(2), (Color{0, 1, 0}));
  gradient.blendMode = TimerGradient::BlendMode::Discrete;
  // Without blending, a time between two keys takes the colour of the later one, so 0.1 is already
  // fully green.
  EXPECT_EQ(gradient.Evaluate(0.1f), (Color{0, 1, 0}));
}

}  // namespace
}  // namespace carrom
