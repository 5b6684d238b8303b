/*
 * Plays the lucky shot game from its entry on the home screen to the prize, the replay or the
 * exit, and checks diamonds, coins and the saved layout on the way. Most tests open a layout, take
 * a planned shot and wait for the decision, whose result is the prize in coins or 0 for a miss.
 * The planned shots depend on the layout and on the physics, so a change to either can turn a
 * prize into a miss. Balances are compared before and after, because a prize must be paid exactly
 * once even if the game ends in between.
 */
#include "selfplay/lucky_shot.h"

#include "match/board/board_geometry.h"
#include "match/controller/game_manager.h"
#include "match/striker/striker.h"
#include "match/table/lobby_data_handler.h"
#include "shell/data/wallet.h"
#include "support/game_test.h"

namespace carrom {
namespace {

// Shots on the first layout.
constexpr LuckyShotPlan kOntoYellow{-1.62f, 50.3f, 0.12f};
// Differs from kOntoYellow in the second number alone, which is enough to win 2000 coins instead
// of 5000.
constexpr LuckyShotPlan kOntoRed{-1.62f, 53.2f, 0.12f};
// The aim of kOntoYellow with less force: the coin stops on the prize of 500.
constexpr LuckyShotPlan kOntoGreen{-1.62f, 50.3f, 0.08f};
// The same aim again, hard enough to pot the coin, which pays 5000 like kOntoYellow.
constexpr LuckyShotPlan kIntoThePocket{-1.62f, 50.3f, 0.45f};
constexpr LuckyShotPlan kTooShort{0, 90, 0.06f};
constexpr LuckyShotPlan kFoul{0, 190.6f, 0.3f};

constexpr double kVideoSeconds = 5.2;

bool IsQueenPotted() { return BoardGeometry::Instance->GetPucks(CarromMenType::QUEEN).front()->pIsPotted; }

class LuckyShotTest : public GameTest {
 protected:
  // Spends all that is held before crediting, so the balance is exact whatever came before. A
  // failed assertion here leaves this helper but does not stop the test that called it.
  static void SetDiamonds(int diamonds) {
    ASSERT_TRUE(wallet::Spend(Money::Diamonds(wallet::Diamonds())));
    wallet::Credit(Money::Diamonds(diamonds));
  }
  static int Layout() { return keys::SelectedMiniGamePosition.Get(); }

  // Opens layout 0, the one the shots above are meant for.
  void Play(const LuckyShotPlan& shot) {
    OpenLuckyShot(*this, 0);
    TakeLuckyShot(*this, shot);
  }

  /// Two taps in quick succession, whatever the first has done to the button.
  void DoubleTap(std::string_view name) {
    WaitForControl(name);
    Wait(0.6);
    // The place is kept because the second tap must land there even if the button has gone or no
    // longer takes taps.
    const Vec2 place = Scene().Find(name)->WorldPosition();
    TapAt(place);
    TapAt(place);
  }
};

TEST_F(LuckyShotTest, TheFirstEntryOfADayIsFreeAndTheOthersCostTenDiamonds) {
  // Chooses table 3 first, so that the checks below can tell that the game plays on table 0
  // without overwriting the card of table 3.
  LobbyDataHandler::_Instance->SetPageData(3);
  Press("LuckyShot");
  EXPECT_FALSE(CanTap("LuckyPaid"));
  Press("LuckyFree");
  Press("AdClose");
  Wait(1);
  EXPECT_TRUE(CanTap("LuckyFree")) << "a video that is cut short buys nothing";

  // Nine diamonds cannot pay for an entry of ten, so getting in with all nine left proves it was
  // free.
  SetDiamonds(9);
  Tap("LuckyFree");
  WaitForScene(scene::kLuckyShot);
  EXPECT_EQ(wallet::Diamonds(), 9);
  EXPECT_EQ(Match().pSelectedLobbyTableData.ID, 0);
  EXPECT_EQ(LobbyDataHandler::Cards()[3].ID, 3);

  Restart();
  Press("LuckyShot");
  EXPECT_FALSE(CanTap("LuckyFree"));
  Press("LuckyPaid");
  EXPECT_EQ(SceneName(), scene::kHome);
  EXPECT_EQ(wallet::Diamonds(), 9);

  SetDiamonds(20);
  // Two entries would take all 20 diamonds; the second tap must cost nothing.
  DoubleTap("LuckyPaid");
  WaitForScene(scene::kLuckyShot);
  EXPECT_EQ(wallet::Diamonds(), 10);

  MoveClock(24 * 60 * 60);
  Restart();
  Press("ClaimDaily");
  // An ad may or may not follow the claim, so it is closed if it shows up within three seconds.
  if (WaitAtMost(3, [this] { return CanTap("AdClose"); })) Tap("AdClose");
  Press("LuckyShot");
  EXPECT_TRUE(CanTap("LuckyFree"));
  EXPECT_FALSE(CanTap("LuckyPaid"));
}

TEST_F(LuckyShotTest, EachPrizeIsPaidOnceWhenItsCoinLands) {
  const struct {
    LuckyShotPlan shot;
    int coins;
    bool potted;
  } cases[] = {{kOntoYellow, 5000, false},
               {kOntoRed, 2000, false},
               {kOntoGreen, 500, false},
               {kIntoThePocket, 5000, true}};

  for (const auto& [shot, coins, potted] : cases) {
    SCOPED_TRACE(shot.degrees);
    const double before = wallet::Coins();
    Play(shot);
    ASSERT_EQ(AwaitLuckyPrize(*this), coins);
    EXPECT_EQ(IsQueenPotted(), potted);
    // The back key is tried before the prize is shown and again after; neither may leave the scene
    // while the coins are unpaid.
    Back();
    WaitForText(std::to_string(coins) + " Coins");
    Back();
    ASSERT_EQ(SceneName(), scene::kLuckyShot) << "the back key must wait for the prize";
    EXPECT_FALSE(CanTap("LuckyExit"));

    DoubleTap("LuckyCollect");
    // The coins are added when they land, between 1.1 and 1.3 seconds after the taps. A change to
    // the length of the flight needs new waits here.
    Wait(1.1);
    EXPECT_EQ(wallet::Coins(), before);
    Wait(0.2);
    EXPECT_EQ(wallet::Coins(), before + coins);
    WaitForControl("LuckyExit");
    // Leaves time for a second payment from the second tap to show itself.
    Wait(3);
    EXPECT_TRUE(CanTap("LuckyReplay"));
    EXPECT_FALSE(Sees("Collect"));
    EXPECT_EQ(wallet::Coins(), before + coins);
  }
}

TEST_F(LuckyShotTest, AWonPrizeIsPaidOnceWhenTheGameQuitsOrIsKilledAtAnyMoment) {
  const struct {
    const char* moment;
    std::function<void()> reach;
  } moments[] = {
      {"at the decision", [] {}},
      {"before Collect", [this] { WaitForControl("LuckyCollect"); }},
      {"during the flight",
       [this] {
         WaitForControl("LuckyCollect");
         Tap("LuckyCollect");
         // Still in the air, as the balance does not change until more than a second after the
         // tap.
         Wait(0.6);
       }},
      {"after the flight",
       [this] {
         WaitForControl("LuckyCollect");
         Tap("LuckyCollect");
         Wait(2);
       }},
  };
  const struct {
    const char* name;
    std::function<void()> end;
  } endings[] = {{"quit", [this] { Restart(); }}, {"kill", [this] { CrashAndRestart(); }}};

  for (const auto& [moment, reach] : moments) {
    for (const auto& [name, end] : endings) {
      SCOPED_TRACE(std::string(name) + " " + moment);
      // Read anew in each of the eight rounds, since the prizes of earlier rounds stay in the
      // wallet.
      const double before = wallet::Coins();
      Play(kOntoRed);
      ASSERT_EQ(AwaitLuckyPrize(*this), 2000);
      reach();
      end();
      EXPECT_EQ(SceneName(), scene::kHome);
      EXPECT_EQ(wallet::Coins(), before + 2000);
      // A second start must not find the same prize still owed.
      Restart();
      EXPECT_EQ(wallet::Coins(), before + 2000);
    }
  }
}

TEST_F(LuckyShotTest, APrizeInFlightIsPaidOnceWhenTheSceneIsLeft) {
  const double before = wallet::Coins();
  Play(kOntoRed);
  WaitForControl("LuckyCollect");
  Press("LuckyCollect");
  // Leaves the scene before the coins land; the payment must not depend on the flight being
  // finished.
  Back();
  Wait(2);
  EXPECT_EQ(SceneName(), scene::kHome);
  EXPECT_EQ(wallet::Coins(), before + 2000);
}

TEST_F(LuckyShotTest, AShortShotAFoulAndTheWrongPocketAllMiss) {
  // Each case waits for its own sign that the shot went as planned, so that a miss for some other
  // reason does not pass. On layout 6 the queen is potted and still wins nothing.
  const struct {
    int layout;
    LuckyShotPlan shot;
    Condition happens;
  } cases[] = {{0, kTooShort, [] { return !Match().IsAiming(); }},
               {0, kFoul, [] { return Striker::Instance->pIsPotted; }},
               {6, {-0.3f, 58.2f, 0.3f}, IsQueenPotted}};

  for (const auto& [layout, shot, happens] : cases) {
    SCOPED_TRACE(shot.degrees);
    OpenLuckyShot(*this, layout);
    TakeLuckyShot(*this, shot);
    WaitUntil(happens);
    EXPECT_EQ(AwaitLuckyPrize(*this), 0);
    Wait(1.5);
    EXPECT_TRUE(Sees("Better luck next time!"));
    EXPECT_TRUE(CanTap("LuckyExit"));
    EXPECT_FALSE(CanTap("LuckyStart"));
    EXPECT_FALSE(CanTap("LuckyCollect"));
  }
}

TEST_F(LuckyShotTest, ThereIsNoSecondShotWhileTheFirstIsBeingJudged) {
  Play(kTooShort);
  Wait(0.1);
  // Stopped on its own spot, the striker is ready again well before the decision.
  Striker& striker = *Striker::Instance;
  striker.body().velocity = {};
  striker.node().SetWorldPosition(BoardGeometry::Instance->sides[0].striker_marker->WorldPosition());
  WaitUntil([] { return Match().IsAiming(); });

  const Vec2 place = Camera::Main->WorldToScreen(striker.position());
  // A pull long enough to shoot, made within one frame; had it fired, the striker would no longer
  // be aiming.
  Drag(place, place + Vec2{0, 200}, kFrameSeconds);
  EXPECT_TRUE(Match().IsAiming());
}

TEST_F(LuckyShotTest, AReplayCostsTenDiamondsOnceAndBringsTheNextLayout) {
  SetDiamonds(9);
  Play(kTooShort);
  WaitForControl("LuckyReplay");
  Press("LuckyReplay");
  EXPECT_EQ(wallet::Diamonds(), 9);
  EXPECT_EQ(Layout(), 0);

  SetDiamonds(20);
  DoubleTap("LuckyReplay");
  EXPECT_EQ(wallet::Diamonds(), 10);
  EXPECT_EQ(Layout(), 1);
  // The new layout takes about four seconds to be ready: the start button is still missing after
  // 3.8 and the shot is taken after 4.4.
  Wait(3.8);
  EXPECT_FALSE(CanTap("LuckyStart"));
  Wait(0.6);
  // Aimed for the second layout; the constants above do not apply there.
  TakeLuckyShot(*this, {1.62f, 121.91f, 0.45f});
  EXPECT_EQ(AwaitLuckyPrize(*this), 5000);
}

TEST_F(LuckyShotTest, TheExitMovesTheCycleOnAndLeadsToTheOffer) {
  const double before = wallet::Coins();
  Play(kTooShort);
  WaitForControl("LuckyExit");
  Press("LuckyExit");
  EXPECT_EQ(SceneName(), scene::kHome);
  EXPECT_EQ(Layout(), 1);
  EXPECT_TRUE(Sees("AD STARTING IN"));
  // Waits out the countdown and the whole video, after which the offer pays 100 coins.
  Wait(3 + kVideoSeconds);
  EXPECT_EQ(wallet::Coins(), before + 100);
}

TEST_F(LuckyShotTest, BackingOutBeforeTheShotKeepsTheLayoutAndEarnsNoOffer) {
  // Starts from layout 2 so that a cycle moved on, or set back to 0, would be noticed.
  OpenLuckyShot(*this, 2);
  Back();
  Wait(1);
  EXPECT_EQ(SceneName(), scene::kHome);
  EXPECT_EQ(Layout(), 2);
  EXPECT_FALSE(Sees("AD STARTING IN"));
}

}  // namespace
}  // namespace carrom
