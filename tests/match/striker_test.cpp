/*
 * Drives the striker with simulated fingers and checks what comes of it: the force and direction
 * of a shot, the gestures that must not fire, the slider, the slow opening pack and the sounds.
 * The fixture adds two helpers, one that clears the board down to a single man and one that pulls
 * the striker and keeps holding it. A test that wants the shot has to lift the finger itself.
 * Positions are given on the board and turned into screen points through the main camera.
 */
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "shell/audio/audio_clips.h"
#include "support/match_test.h"

namespace carrom {
namespace {

using enum Turn;
using enum Variant;

class Shooting : public MatchTest {
 protected:
  /// Leaves one white man on the board, at `place`, with the opening pack's slowness gone.
  CarromMen& LeaveOneMan(Vec2 place) {
    // The pack loses its slowness about a second after this call, hence the wait of 1.1 seconds. A
    // man still slowed would not roll as far as the tests expect.
    Board().FirsttimeUsedSlowPuck();
    Wait(1.1);
    CarromMen& man = Piece('W');
    for (const auto& piece : Board().pieces()) piece->node().SetActive(piece == &man);
    man.node().SetWorldPosition(InWorld(place));
    return man;
  }
  static Vec2 StrikerOnScreen() { return Camera::Main->WorldToScreen(TheStriker().position()); }
  /// Puts a finger on the striker, moves it in one go, and holds it there.
  void Pull(Vec2 by) {
    Down(StrikerOnScreen());
    Move(Camera::Main->WorldToScreen(TheStriker().position() + by));
    Wait(0.8);
  }
};

TEST(SlingShot, ForceRisesWithThePull) {
  // Both samples lie 0.15 below the pull: 0.3 gives 0.15 and 0.49 gives 0.34. The pair around 0.5
  // checks that the force does not drop there, and the longest pull gives exactly 1.
  EXPECT_NEAR(SlingShot::ForceFactor(0.3f), 0.15f, 1e-6f);
  EXPECT_NEAR(SlingShot::ForceFactor(0.49f), 0.34f, 1e-6f);
  EXPECT_GT(SlingShot::ForceFactor(0.5f), SlingShot::ForceFactor(0.4999f));
  EXPECT_EQ(SlingShot::ForceFactor(SlingShot::m_MaxDragRange), 1);
}

TEST_F(Shooting, TheStrikerLeavesAlongTheAimLineWithItsEquipmentsForce) {
  // The screen size is an option of the app, so it takes a restart before the camera and the board
  // follow it.
  options().screen = {1080, 2400};
  Restart();
  keys::PlayerShooterForceValue.Set(4 / 12.f);
  keys::PlayerPowerForceValue.Set(3 / 12.f);
  Start();
  const Vec2 aim = Direction(150);
  // The finger goes the opposite way to the shot, as with a sling: to shoot at 150 degrees it is
  // drawn towards -30.
  Pull(-aim * 0.7f);
  // Copied while the finger is down, because the release empties the line.
  const std::vector<Vec2> dots = TheStriker()._DottedLine().positions();
  ASSERT_FALSE(dots.empty());
  EXPECT_NEAR(AngleOf(dots.back() - TheStriker().position()), 150, 0.1f);
  EXPECT_LT(std::abs(dots.back().x), measure::kSurface * Match().HexaScale);

  Up();
  EXPECT_NEAR(AngleOf(TheStriker().body().velocity), 150, 0.1f);
  EXPECT_NEAR(TheStriker().body().Speed(), 3.98333f * 0.5f / measure::kStrikerMass, 0.15f);
  EXPECT_TRUE(TheStriker()._DottedLine().positions().empty());
}

TEST_F(Shooting, NothingFiresButAFullGestureInTime) {
  Start();
  const std::pair<const char*, std::function<void()>> gestures[] = {
      {"a short pull",
       [&] {
         Pull({0, -0.19f});
       }},
      {"a pull from the board",
       [&] {
         Down(OnScreen({1, -1})), Move(OnScreen({1, -2}));
       }},
      {"a pull that is cancelled",
       [&] {
         Pull({0, -1}), App::Current().input().CancelTouches();
       }},
      {"a pull that outlasts the turn", [&] {
         // Sixteen seconds run out the turn while the finger is still down. This has to be the
         // last gesture, since the ones before it are meant for player 1, and it is why the turn
         // belongs to player 2 at the end.
         Pull({0, -1}), Wait(16);
       }}};
  for (const auto& [name, gesture] : gestures) {
    gesture();
    Up();
    Frame();
    EXPECT_TRUE(Match().IsAiming()) << name;
  }
  EXPECT_EQ(Match()._PlayerTurn, PLAYER_2);
}

TEST_F(Shooting, OnlyTheSliderOfTheSideToPlayMovesTheStriker) {
  Start();
  const auto drag = [&](Turn side, float x) {
    const Vec2 handle =
        Camera::Main->WorldToScreen(Board().sides[IndexOf(side)].slider_striker->node().WorldPosition());
    // The handle is looked up anew for each drag, as it moves with the slider. Only x changes, and
    // the result is where the striker ends up, not the handle.
    Drag(handle, {x, handle.y}, 0.02, 0.6);
    return TheStriker().position().x;
  };
  EXPECT_EQ(drag(PLAYER_2, 900), 0);
  EXPECT_NEAR(drag(PLAYER_1, 1070), measure::kBaselineEnd, 0.001f);
  PlayShot("");
  // After the miss it is player 2's turn. Player 1's slider is now dead, so the striker stays in
  // the middle, where the new turn put it.
  EXPECT_NEAR(drag(PLAYER_1, 900), 0, 0.001f);
  EXPECT_NEAR(drag(PLAYER_2, 10), -measure::kBaselineEnd, 0.001f);
}

TEST_F(Shooting, AStrikerLeftOnAManStepsOffItAndTurnsBackAtTheEnd) {
  Start();
  const CarromMen& man = LeaveOneMan({1.45f, -measure::kBaselineY});
  // Puts the striker 0.1 to the right of the man and so on top of him. There is no room on that
  // side before the end of the baseline, so it has to come to rest on his left, one man's and one
  // striker's radius away.
  player.Slide(1.55f);
  EXPECT_TRUE(TheStriker().pIsPositioningPriorityFlag);
  Wait(1);
  EXPECT_FALSE(TheStriker().pIsPositioningPriorityFlag);
  EXPECT_NEAR(TheStriker().position().x, 1.45f - man.radius() - TheStriker().radius(), 0.07f);
  EXPECT_NEAR(man.position().x, 1.45f, 1e-4f);
}

/// Notes the names of the sounds that begin.
class Ear final : public AudioOutput {
 public:
  explicit Ear(std::string& heard) : heard_(heard) {}

 private:
  Voice Start(const AudioClip& clip, bool, float) override {
    const auto& sounds = Shared<AudioClipsSO>()._audioClipsData;
    // Finds the name by the address of the clip. The clip must be in the shared list, for the
    // result of the search is used without a check.
    heard_ += std::ranges::find(sounds, &clip, &AudioClipData::_audioClip)->_name + " ";
    return 0;
  }

  std::string& heard_;
};

TEST_F(Shooting, ABankShotSoundsAllTheWayIntoTheScore) {
  std::string heard;
  // The striker's centre when its edge touches the cushion, one radius short of it.
  Start();
  // The striker comes off the right cushion, which takes a fifth of its speed across, straight at the man.
  const Vec2 bounce{measure::kSurface - measure::kStrikerRadius, -0.5f};
  const Vec2 aim = Normalized(bounce - Vec2{0, -measure::kBaselineY});
  const Vec2 rebound = Normalized(aim * Vec2{-measure::kCushionRestitution, 1});
  const Vec2 pocket = measure::kPockets[2];
  // Where the striker's centre should be when it meets the man, 3.2 along the way from the
  // cushion. The man is set one sum of radii further on towards the pocket, so the push sends him
  // straight there.
  const Vec2 ghost = bounce + rebound * 3.2f;
  const CarromMen& man =
      LeaveOneMan(ghost + Normalized(pocket - ghost) * (measure::kManRadius + measure::kStrikerRadius));
  // Installed after the board is cleared and just before the shot. The ear writes into the local
  // string, which must outlive it, so the game is stopped before the test returns.
  Shared<Audio>().output = std::make_unique<Ear>(heard);
  player.Shoot(aim, 0.4f);
  WaitUntil([] { return Match().mTimeIsRemaining; });

  EXPECT_TRUE(man.pIsPotted);
  // Each dot after "Cushion" and "Pot" stands for one character that may vary in the clip's name.
  // The gaps let further hits and sounds come in between, but the order is fixed.
  EXPECT_THAT(heard,
              testing::ContainsRegex("StrikerShoot Cushion. Hit.* Pot. .*AddToPucksCounter .*SameTurn"));
  Stop();
}

TEST_F(Shooting, ThePackIsSlowUntilASecondAfterTheFirstHitAlsoInARematch) {
  for (const Variant variant : {kDiscPool, kFreeStyle}) {
    for (const int table : {0, 1}) {
      Start({variant, table});
      Match().FirstTimeTossPlayer1 = false;
      const auto is_slow = [](const auto& piece) { return piece->body().drag > measure::kManDrag; };
      // These starting values suit a maximum and a minimum. The slow pieces must form the inner
      // part of the pack, with a gap of at least 0.01 before the first quick one.
      float outermost_slow = 0;
      float innermost_quick = 1;
      for (const auto& piece : Board().pieces()) {
        const float out = Distance(piece->position(), InWorld({}));
        if (is_slow(piece)) {
          outermost_slow = std::max(outermost_slow, out);
        } else {
          innermost_quick = std::min(innermost_quick, out);
        }
      }
      EXPECT_LT(outermost_slow, innermost_quick - 0.01f);

      player.Shoot({0, 1}, 1);
      // The second counts from the first hit, not from the shot. Some pieces must still be slow at
      // 0.9, and none at 1.2, which leaves 0.2 for the striker's way to the pack.
      Wait(0.9);
      EXPECT_TRUE(std::ranges::any_of(Board().pieces(), is_slow));
      Wait(0.3);
      EXPECT_TRUE(std::ranges::none_of(Board().pieces(), is_slow));
    }
  }
}

TEST_F(Shooting, TheSwingEndsAtTheBreakEvenIfPlayer1NeverTouched) {
  StartMatch(*this, {});
  // Player 1 lets the whole turn pass untouched, so the board is still swinging when player 2
  // takes hold. Holding the striker does not stop it, only the release does.
  WaitUntil([] { return Match()._PlayerTurn == PLAYER_2; });
  Wait(1);
  Pull({0, 1});
  EXPECT_FALSE(Board().IsRotateOff);
  Up();
  EXPECT_TRUE(Board().IsRotateOff);
}

TEST_F(Shooting, InTheLeverSchemeTheStrikerIsSlidAndAimedDirectly) {
  Match()._ControlType = ControlType::LeverPull;
  Start();
  // A drag that begins on the striker slides it along the baseline. The later ones begin elsewhere
  // on the board and turn the aim instead, and drawing down aims up.
  Drag(StrikerOnScreen(), OnScreen({-1, -2}), 0.5);
  EXPECT_LT(TheStriker().position().x, -0.8f);
  Drag(OnScreen({1, 1}), OnScreen({1.3f, 1}));
  EXPECT_GT(TheStriker().pStrikerDirection.x, 0.5f);
  Drag(OnScreen({1, 1}), OnScreen({1, -2}));
  EXPECT_GT(TheStriker().pStrikerDirection.y, 0);
  EXPECT_FALSE(TheStriker()._DottedLine().positions().empty());
  EXPECT_TRUE(Match().IsAiming());
}

}  // namespace
}  // namespace carrom
