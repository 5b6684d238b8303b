/*
 * Plays out advertising sessions with scripted ads whose reports the tests raise by hand, so each
 * order of opening, reward, close and failure can be tried. Rewarded videos go through one of two
 * services, picked by the purpose of the video, and their grants are collected per purpose. The
 * other tests cover app-open ads, banners and interstitials: when one is requested, when it may
 * appear and what closing it leaves behind.
 */
#include "match/controller/game_manager.h"
#include "shell/data/wallet.h"
#include "shell/scene_names.h"
#include "shell/services/ads_manager.h"
#include "shell/services/rewarded_video.h"
#include "support/scripted_game_test.h"

namespace carrom {
namespace {

using platform::AdFormat;
using platform::AdReport;
using platform::MediationReport;
using enum platform::AdReport;
using testing::ElementsAre;

class AdFlowTest : public ScriptedGameTest {
 protected:
  /// Gives the newest ad of `format` after telling the game that it has loaded.
  platform::ScriptedAd& Loaded(AdFormat format) {
    // The reference is to the newest request at this moment; a later request makes another ad the
    // newest, so a test that needs both must keep the first.
    platform::ScriptedAd& ad = outside->ads.Newest(format);
    ad.Report(kLoaded);
    return ad;
  }
  std::size_t Requests(AdFormat format) { return outside->ads.requests[format].size(); }

  void WatchGrants() {
    // Subscribing to every purpose, not just the expected one, lets a grant under the wrong
    // purpose show up in the list.
    for (std::size_t i = 0; i < kVideoPurposeCount; ++i) {
      const auto purpose = static_cast<VideoPurpose>(i);
      VideoRewarded(purpose).Subscribe(watcher_, [this, purpose] { grants.push_back(purpose); });
    }
  }

  std::vector<VideoPurpose> grants;

 private:
  Object watcher_;
};

// The defaults describe a device online with a video loaded, so a case names only what departs
// from that. `reloads` tells whether another video is asked for afterwards.
struct VideoCase {
  const char* name;
  bool online = true;
  bool loaded = true;
  std::vector<AdReport> reports;
  std::size_t grants = 0;
  std::vector<std::string> toasts;
  bool reloads = true;
};

const VideoCase kVideoCases[] = {
    {.name = "RewardThenClose", .reports = {kOpened, kRewarded, kClosed}, .grants = 1},
    {.name = "RewardedTwice", .reports = {kOpened, kRewarded, kRewarded, kClosed}, .grants = 1},
    {.name = "CloseAlone", .reports = {kOpened, kClosed}},
    {.name = "RewardAfterClose", .reports = {kOpened, kClosed, kRewarded}},
    {.name = "FailureToShow", .reports = {kFailedToShow}, .reloads = false},
    {.name = "Offline",
     .online = false,
     .toasts = {"Check your internet connectivity and try again"},
     .reloads = false},
    {.name = "NotLoaded", .loaded = false, .toasts = {"Video Ad is not availabale.Please check back Later."}},
};

/// Each case on each service: the free coins go through the second, all else through the first.
class RewardedVideoTest : public AdFlowTest,
                          public testing::WithParamInterface<std::tuple<VideoCase, VideoPurpose>> {};

TEST_P(RewardedVideoTest, GrantsOnlyForARewardBeforeTheClose) {
  const std::map<AdReport, MediationReport> mediated_reports{
      {kOpened, MediationReport::kVideoOpened},
      {kRewarded, MediationReport::kVideoRewarded},
      {kClosed, MediationReport::kVideoClosed},
      {kFailedToShow, MediationReport::kVideoShowFailed}};
  const auto& [video, purpose] = GetParam();
  const bool mediated = purpose == VideoPurpose::WatchVideoFreeCoins;
  WatchGrants();
  outside->device.reachable = video.online;
  // Both services get the same state, so a request sent to the wrong one would start there and
  // fail the checks on what was shown.
  outside->mediation.available = video.loaded;
  platform::ScriptedAd& ad = outside->ads.Newest(AdFormat::kRewarded);
  ad.Report(video.loaded ? kLoaded : kFailedToLoad);

  const bool starts = video.online && video.loaded;
  EXPECT_EQ(RequestRewardedVideo(purpose), starts);
  EXPECT_EQ(ad.shown, starts && !mediated);
  EXPECT_EQ(outside->mediation.shown, starts && mediated);
  for (const AdReport report : video.reports) {
    mediated ? outside->mediation.Reported.Raise(mediated_reports.at(report)) : ad.Report(report);
  }

  // The parentheses build a list of `grants` copies of the purpose: none for zero, one for a video
  // rewarded twice.
  EXPECT_EQ(grants, std::vector(video.grants, purpose));
  EXPECT_EQ(outside->device.toasts, video.toasts);
  // The first service has already made one request by the time the test starts, so a reload there
  // means more than one; the mediation counts its loads from zero.
  EXPECT_EQ(mediated ? outside->mediation.loads > 0 : Requests(AdFormat::kRewarded) > 1, video.reloads);
}

INSTANTIATE_TEST_SUITE_P(BothServices, RewardedVideoTest,
                         testing::Combine(testing::ValuesIn(kVideoCases),
                                          testing::Values(VideoPurpose::WatchVideoFreeCoins,
                                                          VideoPurpose::WatchVideoFreeSpin)),
                         [](const auto& info) {
                           const bool mediated = std::get<1>(info.param) == VideoPurpose::WatchVideoFreeCoins;
                           // Each case runs once per service, and test names must be unique, so
                           // the suffix tells the two apart.
                           return std::string(std::get<0>(info.param).name) + (mediated ? "Mediated" : "");
                         });

TEST_F(AdFlowTest, ARequestReplacesThePurposeOfOneThatFailed) {
  WatchGrants();
  outside->mediation.available = true;
  RequestRewardedVideo(VideoPurpose::WatchVideoFreeCoins);
  // The failure leaves the free coins ungranted. The later reward, from the other service, must go
  // to the free spin alone, and it is granted without waiting for the close.
  outside->mediation.Reported.Raise(MediationReport::kVideoShowFailed);

  platform::ScriptedAd& ad = Loaded(AdFormat::kRewarded);
  RequestRewardedVideo(VideoPurpose::WatchVideoFreeSpin);
  ad.Report(kRewarded);
  EXPECT_THAT(grants, ElementsAre(VideoPurpose::WatchVideoFreeSpin));
}

TEST_F(AdFlowTest, TheAppOpenAdWaitsForALoadAndNeverCoversAnother) {
  outside->ads.Newest(AdFormat::kAppOpen).Report(kFailedToLoad);
  // With no ad loaded, coming to the foreground asks for a new one, which makes the second
  // request.
  outside->ads.Foregrounded.Raise();
  EXPECT_EQ(Requests(AdFormat::kAppOpen), 2);
  platform::ScriptedAd& greeting = Loaded(AdFormat::kAppOpen);

  platform::ScriptedAd& interstitial = Loaded(AdFormat::kInterstitial);
  AdsManager::Instance->ShowAllInterstial();
  interstitial.Report(kOpened);
  // The app-open ad is loaded by now, so only the open interstitial holds it back; the same event
  // shows it once the interstitial has closed.
  outside->ads.Foregrounded.Raise();
  EXPECT_FALSE(greeting.shown);

  interstitial.Report(kClosed);
  EXPECT_EQ(Requests(AdFormat::kInterstitial), 2);
  outside->ads.Foregrounded.Raise();
  EXPECT_TRUE(greeting.shown);
}

TEST_F(AdFlowTest, AHiddenBannerIsReplacedAndNothingIsShownOffline) {
  AdsManager& ads = *AdsManager::Instance;
  ads.LoadBanner();
  Loaded(AdFormat::kBanner);
  const std::size_t requests = Requests(AdFormat::kBanner);
  // A banner that is already up is kept, so the count stays the same until it has been hidden.
  ads.LoadBanner();
  EXPECT_EQ(Requests(AdFormat::kBanner), requests);
  ads.hideBanner();
  ads.LoadBanner();
  EXPECT_EQ(Requests(AdFormat::kBanner), requests + 1);

  outside->device.reachable = false;
  // The interstitial is loaded on purpose: being offline is then the only reason left for not
  // showing it.
  const platform::ScriptedAd& interstitial = Loaded(AdFormat::kInterstitial);
  ads.ShowAllInterstial();
  ads.LoadBanner();
  EXPECT_FALSE(interstitial.shown);
  EXPECT_EQ(Requests(AdFormat::kBanner), requests + 1);
}

TEST_F(AdFlowTest, ClosingARewardedInterstitialKeepsTheNextOne) {
  const double before = wallet::Coins();
  platform::ScriptedAd& first = Loaded(AdFormat::kRewardedInterstitial);
  AdsManager::Instance->ShowRewardedInterstitialAd();
  // The next ad loads before the first reports its close, so a close that dropped whichever ad is
  // currently held would lose it.
  Loaded(AdFormat::kRewardedInterstitial);
  for (const AdReport report : {kOpened, kRewarded, kClosed}) first.Report(report);
  EXPECT_EQ(wallet::Coins(), before + 100);
  EXPECT_TRUE(AdsManager::Instance->IsRewardedInterstitialLoaded());
}

TEST_F(AdFlowTest, TheOfferAfterALuckyShotComesOnlyWithAnAdReadyAndAtMostOncePerReturn) {
  const auto come_home = [this](bool from_lucky_shot) {
    // The flag says that the player returns from a lucky shot; the home scene reads it, and the
    // half second gives the offer time to appear.
    Match().MiniGameHomeInterstial = from_lucky_shot;
    Scene().Load(scene::kHome);
    Wait(0.5);
    return Sees("AD STARTING IN");
  };
  const std::size_t requests = Requests(AdFormat::kRewardedInterstitial);
  // Without an ad the return shows no offer but requests one and still clears the flag, so the
  // missed offer does not turn up on a later return.
  EXPECT_FALSE(come_home(true));
  EXPECT_EQ(Requests(AdFormat::kRewardedInterstitial), requests + 1);
  EXPECT_FALSE(Match().MiniGameHomeInterstial);

  Loaded(AdFormat::kRewardedInterstitial);
  // An ad is ready now, so this return is refused only because it does not come from a lucky shot.
  EXPECT_FALSE(come_home(false));
  EXPECT_TRUE(come_home(true));
}

}  // namespace
}  // namespace carrom
