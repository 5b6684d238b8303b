#include "match/controller/game_manager.h"
#include "platform/platform.h"
#include "shell/data/player_data_manager.h"
#include "shell/data/wallet.h"
#include "shell/scene_names.h"
#include "shell/services/ads_manager.h"
#include "shell/ui/loading_screen.h"
#include "shell/ui/toast_message.h"
#include "support/game_test.h"

namespace carrom {
namespace {

class DesktopTest : public GameTest {
 protected:
  void ComeHomeFromTheLuckyShot() {
    // Has to be set before the scene loads, since the home scene makes its offer only when it
    // finds the flag.
    GameManager::Instance->MiniGameHomeInterstial = true;
    Scene().Load(scene::kHome);
    Wait(0.5);
  }
};

TEST_F(DesktopTest, AVideoHoldsGameTimeAndRewardsOnlyWhenWatchedToItsEnd) {
  for (const VideoPurpose purpose : {VideoPurpose::WatchVideoFreeSpin, VideoPurpose::WatchVideoFreeCoins}) {
    int grants = 0;
    const Object watcher;
    VideoRewarded(purpose).Subscribe(watcher, [&grants] { ++grants; });

    ASSERT_TRUE(RequestRewardedVideo(purpose));
    const double began = Time().now;
    // Half a second before the end of the video: the countdown shows its last second, the buttons
    // beneath are out of reach and the game's clock has not moved.
    Wait(4.5);
    EXPECT_TRUE(Sees("Reward in 1"));
    EXPECT_FALSE(CanTap("Settings"));
    EXPECT_EQ(Time().now, began);
    Tap("AdClose");
    Wait(1);
    EXPECT_EQ(grants, 0);

    ASSERT_TRUE(RequestRewardedVideo(purpose));
    Wait(5.2);
    // Exactly one, so the video closed early has not paid out late either. This one closes by
    // itself and lets game time run again.
    EXPECT_EQ(grants, 1);
    EXPECT_FALSE(CanTap("AdClose"));
    EXPECT_FALSE(Time().held);
  }
}

TEST_F(DesktopTest, AHouseVideoTellsOfEachStepInOrderAndNeverInsideTheCall) {
  using enum platform::AdReport;
  const std::shared_ptr<platform::Ad> ad =
      platform::Current().ads->Load(platform::AdFormat::kRewarded, "unit");
  std::vector<platform::AdReport> reports;
  const Object watcher;
  ad->Reported.Subscribe(watcher, [&reports](platform::AdReport report) { reports.push_back(report); });
  // The load is reported with the next frame and not during the call, so a listener that
  // subscribes after Load() still hears of it.
  EXPECT_THAT(reports, testing::IsEmpty());
  Frame();
  EXPECT_THAT(reports, testing::ElementsAre(kLoaded));

  ad->Show();
  EXPECT_THAT(reports, testing::ElementsAre(kLoaded));
  Wait(5.5);
  EXPECT_THAT(reports, testing::ElementsAre(kLoaded, kOpened, kRewarded, kClosed));

  ad->Show();
  // An ad can be shown once. The second attempt is refused, but that too is told only in the next
  // frame, so the count is still four here.
  EXPECT_EQ(reports.size(), 4);
  Frame();
  EXPECT_EQ(reports.back(), kFailedToShow);
}

TEST_F(DesktopTest, ACardThatComesUpOverTheLoadingScreenCanBeClosed) {
  for (const bool by_key : {false, true}) {
    SceneTransitioner::Transition(scene::kHome);
    // Leaving and returning while the loading screen is up puts a card on top of it. Loading must
    // then finish whichever way the card is closed.
    Pause();
    Resume();
    Wait(2);
    ASSERT_TRUE(Sees("Tap to continue"));
    by_key ? Back() : Tap("AdClose");
    Wait(2);
    EXPECT_FALSE(Scene().IsLoading());
  }
}

TEST_F(DesktopTest, StillCardsCloseAtOnceAndNeverPileUp) {
  AdsManager::Instance->ShowAllInterstial();
  Frame();
  Pause();
  Resume();
  Wait(0.5);
  EXPECT_TRUE(Sees("Tap to continue"));
  // Two cards were asked for, one directly and one by the return to the app. A single step back
  // must lead to the home screen, or a second card was waiting beneath.
  Back();
  Wait(0.1);
  EXPECT_TRUE(CanTap("Settings"));

  Pause();
  Resume();
  Wait(0.5);
  EXPECT_TRUE(Sees("Tap to continue"));
  TapAt(ScreenSize() / 2);
  EXPECT_TRUE(CanTap("Settings"));
}

TEST_F(DesktopTest, AToastGoesByItselfAlsoWhileGameTimeStandsStill) {
  // The card holds game time, so a toast that counted by the game's clock would never go. It must
  // still be there after three seconds and be gone after four.
  AdsManager::Instance->ShowAllInterstial();
  ShowToast("Please Enter Name");
  Wait(3);
  EXPECT_TRUE(Sees("Please Enter Name"));
  Wait(1);
  EXPECT_FALSE(Sees("Please Enter Name"));
}

TEST_F(DesktopTest, TheLeaderboardKeepsTheBestScoreOverARestart) {
  // The better score comes first. The second round sets 6000 after a restart and must still find
  // 1,234,567, which shows that the best is stored and not replaced by a lower one.
  for (const int score : {1234567, 6000}) {
    PlayerDataManager::pPlayerData().GameStats.HighestCoinLevel = score;
    Press("Leaderboard");
    EXPECT_TRUE(Sees("1,234,567"));
    Press("LeaderboardClose");
    EXPECT_FALSE(Sees("Your best"));
    Restart();
  }
}

TEST_F(DesktopTest, AnalyticsTellsOnlyTheLogAReviewEndsAtOnceAndAShareIsCopied) {
  // Set before the restart, so that the log is on while the app starts up and sends its first
  // events. It is taken away again, or the tests that follow would write a log too.
  setenv("CARROM_LOG", "1", 1);
  testing::internal::CaptureStderr();
  Restart();
  Frame();
  const std::string log = testing::internal::GetCapturedStderr();
  unsetenv("CARROM_LOG");
  EXPECT_THAT(log, testing::AllOf(testing::HasSubstr("analytics: event progress percent=0.4"),
                                  testing::HasSubstr("analytics: user uber_user_510"),
                                  testing::HasSubstr("analytics: collection on")));

  const auto review = platform::Current().review->RequestFlow();
  Frame();
  EXPECT_TRUE(review.IsDone() && review.value());

  Press("Settings");
  Press("Share");
  EXPECT_TRUE(Sees("Copied to the clipboard. Paste it to a friend!"));
}

TEST_F(DesktopTest, TheOfferAfterALuckyShotPaysEachTimeUnlessDeclined) {
  const double before = wallet::Coins();
  for (int visit = 0; visit < 2; ++visit) {
    ComeHomeFromTheLuckyShot();
    EXPECT_TRUE(Sees("AD STARTING IN 3"));
    // Three seconds of countdown and five of video, with a little to spare. Each of the two visits
    // pays 100, which makes the 200 below.
    Wait(3 + 5.2);
  }
  EXPECT_EQ(wallet::Coins(), before + 200);

  ComeHomeFromTheLuckyShot();
  Tap("OfferDecline");
  // Longer than the countdown and the video together, so a reward still on its way would have
  // arrived.
  Wait(10);
  EXPECT_EQ(wallet::Coins(), before + 200);

  // An ordinary return home, without the flag. The earlier visits must have used it up, or the
  // offer would appear again.
  Scene().Load(scene::kHome);
  Wait(0.5);
  EXPECT_FALSE(Sees("AD STARTING IN"));
}

}  // namespace
}  // namespace carrom
