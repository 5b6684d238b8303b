/*
 * Drives the home screen through its buttons, swipes and back key, and checks which panel, table
 * or scene comes of it. Launch counts and quest marks are written straight into the saved keys,
 * and a restart or a moved clock then makes the game read them again. The fee tests rely on a
 * starting balance of 5000 coins.
 */
#include "engine/input/input.h"
#include "match/controller/game_manager.h"
#include "shell/data/wallet.h"
#include "shell/screens/ui_game_mode.h"
#include "support/scripted_game_test.h"

namespace carrom {
namespace {

class HomeTest : public ScriptedGameTest {
 protected:
  static int SelectedTable() { return Match().pSelectedLobbyTableData.ID; }

  // Drags level across the screen, centred on x = 540: a distance of 200 runs from 440 to 640, and
  // a negative one runs leftwards. The wait lets the carousel come to rest before the table is
  // read.
  void Swipe(float distance, double seconds) {
    Drag({540 - distance / 2, 700}, {540 + distance / 2, 700}, seconds);
    Wait(1);
  }
};

TEST_F(HomeTest, TheBackKeyClosesWhatIsOpenAndThenOffersToQuit) {
  for (const char* opener : {"DiscPool", "PassAndPlay", "Settings", "Profile"}) {
    Press(opener);
    Wait(0.5);
    Back();
    Wait(1);
    EXPECT_TRUE(CanTap("DiscPool")) << opener;
  }
  Back();
  WaitForText("GAME QUIT!");
  Press("Cancel");
  Back();
  Press("Confirm");
  EXPECT_FALSE(IsRunning());
}

TEST_F(HomeTest, ATabPutsAwayTheTablesAndPassAndPlay) {
  for (const char* opener : {"FreeStyle", "PassAndPlay"}) {
    Press(opener);
    Tap("ShopTab");
    EXPECT_FALSE(CanTap("Play"));
    Press("HomeTab");
    Wait(1);
    EXPECT_TRUE(CanTap("FreeStyle")) << opener;
    EXPECT_FALSE(CanTap("PassAndPlayBack")) << opener;
  }
}

TEST_F(HomeTest, ARatingIsAskedForEverySixthLaunchUntilOneIsGiven) {
  const auto is_asked_at = [this](int launches) {
    // The launch count is written directly, and going to the home tab makes the game look at it,
    // so no restart is needed.
    keys::OpenRateUsPopup.Set(launches);
    Press("HomeTab");
    return Sees("Rate Us!");
  };
  EXPECT_FALSE(is_asked_at(5));
  ASSERT_TRUE(is_asked_at(6));
  Press("Cancel");
  // Declining starts the count again from 0, so the question can return.
  EXPECT_EQ(keys::OpenRateUsPopup.Get(), 0);
  ASSERT_TRUE(is_asked_at(6));
  Press("Confirm");
  EXPECT_FALSE(is_asked_at(7));
}

TEST_F(HomeTest, OnlyANewDayBringsTheRewardFreshQuestsAndAFreeLuckyShot) {
  // Marks left over from today: a restart on the same day must keep them, and one a day later must
  // clear them.
  keys::QuestUsed(0).Set(2);
  keys::MiniGamesWatchVideoBtnfalse.Set();
  Restart();
  Wait(1);
  EXPECT_FALSE(CanTap("ClaimDaily"));
  EXPECT_EQ(keys::QuestUsed(0).Get(), 2);

  MoveClock(24 * 60 * 60);
  Restart();
  WaitForControl("ClaimDaily");
  EXPECT_EQ(keys::QuestUsed(0).Get(), 0);
  EXPECT_FALSE(keys::MiniGamesWatchVideoBtnfalse.IsSet());
}

TEST_F(HomeTest, TheCarouselTurnsOnAFlickAndOtherwiseSnapsToTheNearestTable) {
  Press("DiscPool");
  // The swipes build on one another, starting at table 0. A flick of 200 in 0.15 s turns the
  // carousel, but the same distance in 0.6 s falls back, as does a quick one of 80. A slow drag of
  // 600 reaches the next table by distance alone. The first swipe has no table before it to go to.
  const struct {
    float distance;
    double seconds;
    int table;
  } swipes[] = {{200, 0.15, 0}, {-200, 0.15, 1}, {-200, 0.6, 1},
                {-80, 0.1, 1},  {-600, 0.8, 2},  {200, 0.15, 1}};
  for (const auto& swipe : swipes) {
    Swipe(swipe.distance, swipe.seconds);
    EXPECT_EQ(SelectedTable(), swipe.table) << swipe.distance << " in " << swipe.seconds;
  }

  Swipe(600, 0.8);
  EXPECT_FALSE(CanTap("PreviousTable"));
  while (CanTap("NextTable")) Tap("NextTable");
  Wait(1);
  // A flick past the last table must stay on it.
  Swipe(-200, 0.15);
  EXPECT_EQ(SelectedTable(), 7);
  Swipe(600, 0.8);
  EXPECT_TRUE(CanTap("NextTable"));
}

TEST_F(HomeTest, TheTablesOpenAtTheFirstWithTheRulesOfTheChosenVariant) {
  Press("CarromGame");
  EXPECT_TRUE(Sees(Match().pSelectedLobbyTableData._GameRules));
  // Leaves the first table before closing, so that the 0 below shows a reset and not an untouched
  // choice.
  Press("NextTable");
  Press("TableListClose");
  Press("FreeStyle");
  EXPECT_EQ(SelectedTable(), 0);
  EXPECT_TRUE(Sees(Match().pSelectedLobbyTableData.PlayPoint_GameRules));
}

TEST_F(HomeTest, HelpStartsTheTutorialOnTheFirstTableWhicheverWasChosen) {
  for (const char* button : {"FreeStyle", "NextTable", "Settings", "Help"}) Press(button);
  EXPECT_EQ(SceneName(), scene::kTutorial);
  EXPECT_EQ(Match()._CurrentGameMode, GameMode::TUTORIAL);
  EXPECT_EQ(SelectedTable(), 0);
}

TEST_F(HomeTest, PlayTakesTheFeeOnceHoweverFastItIsTapped) {
  Press("DiscPool");
  // The place is looked up once and the touches go straight to the input with no wait between
  // them, so the later taps arrive whatever the first did to the button.
  const Vec2 play = Scene().Find("Play")->WorldPosition();
  Input& input = App::Current().input();
  for (int i = 0; i < 3; ++i) {
    input.TouchDown(1, play);
    input.TouchUp(1, play);
  }
  WaitForScene(scene::kMatchMaking);
  EXPECT_EQ(wallet::Coins(), 5000 - Match().pSelectedLobbyTableData._EntryFeeValue);
}

TEST_F(HomeTest, PlayOffersTheMissingCoinsAndThenTakesTheLastOne) {
  Press("DiscPool");
  const int fee = Match().pSelectedLobbyTableData._EntryFeeValue;
  // Leaves one coin too few: 5000 - (5000 - fee + 1) = fee - 1.
  ASSERT_TRUE(wallet::Spend(Money::Coins(5000 - fee + 1)));
  Press("Play");
  EXPECT_EQ(wallet::Coins(), fee - 1);
  EXPECT_FALSE(CanTap("Play")) << "the exchange covers it";

  Back();
  // The balance is now exactly the fee, which must be enough and leave 0.
  wallet::Credit(Money::Coins(1));
  Press("Play");
  EXPECT_EQ(SceneName(), scene::kMatchMaking);
  EXPECT_EQ(wallet::Coins(), 0);
}

}  // namespace
}  // namespace carrom
