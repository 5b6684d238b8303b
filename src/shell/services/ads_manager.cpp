/*
 * Loads ads from the main ad service, shows them on demand and acts on what they report. `Request`
 * ties a new ad to the handler of its format, and the handlers track the screen, reload and pay
 * rewards. A video's purpose is stored when it is shown, used up by the reward report and cleared
 * by the close, so the reward has to be reported before the close to count. The flag for a
 * full-screen ad lives in `AppOpenAdManager`, which holds its own ad back while it is set.
 */
#include "shell/services/ads_manager.h"

#include "platform/platform.h"
#include "shell/data/wallet.h"
#include "shell/services/app_open_ad_manager.h"
#include "shell/services/service_settings.h"

namespace carrom {
namespace {

using platform::AdFormat;
using platform::AdReport;

bool IsOnline() { return platform::Current().device->IsReachable(); }

/// An ad is up from its opening to whatever else it reports; a load that succeeds changes nothing.
void TrackFullScreen(AdReport report) {
  if (report != AdReport::kLoaded) AppOpenAdManager::Instance().isShowingAd = report == AdReport::kOpened;
}

}  // namespace

void AdsManager::OnCreate() {
  if (!Instance) Instance = this;
}

void AdsManager::OnStart() {
  AppOpenAdManager::Instance().LoadAd();
  // The app-open ad is shown on a return to the foreground; the load above gives the first return
  // something to show.
  Listen(platform::Current().ads->Foregrounded, [] { AppOpenAdManager::Instance().ShowAdIfAvailable(); });
  RequestInterstitial();
  RequestRewarded();
  RequestAndLoadRewardedInterstitialAd();
}

// Loads an ad and passes its reports to `on_report`, after logging a failed load. The lambda holds
// its own copy of the unit name, so the log does not depend on the local reference. Callers keep
// the returned pointer in the member for that format, replacing the one before.
AdsManager::AdPointer AdsManager::Request(AdFormat format, void (AdsManager::*on_report)(AdReport)) {
  const std::string& unit = Shared<ServiceSettings>().AdUnit(format);
  AdPointer ad = platform::Current().ads->Load(format, unit);
  Listen(ad->Reported, [this, unit, on_report](AdReport report) {
    if (report == AdReport::kFailedToLoad) Log("the ad " + unit + " did not load");
    (this->*on_report)(report);
  });
  return ad;
}

// The banner.

void AdsManager::LoadBanner() {
  if (!IsOnline()) return;
  if (isloaded) return OnBannerAdsShow();
  bannerView = Request(AdFormat::kBanner, &AdsManager::OnBannerReport);
}

void AdsManager::OnBannerAdsShow() {
  if (bannerView) bannerView->Show();
}

void AdsManager::hideBanner() {
  isloaded = false;
  if (bannerView) bannerView->Hide();
}

// A banner does not take over the screen, so this handler leaves `isShowingAd` alone, unlike those
// of the other formats.
void AdsManager::OnBannerReport(AdReport report) {
  if (report == AdReport::kLoaded) isloaded = true;
}

// The interstitial.

void AdsManager::RequestInterstitial() {
  interstitial = Request(AdFormat::kInterstitial, &AdsManager::OnInterstitialReport);
}

void AdsManager::RequestInterstitialIfNone() {
  // `ShowInterstitial` requests the next ad while one is up, so by the time the close is reported
  // a loaded ad may already be waiting. Without this test it would be thrown away for a new
  // request.
  if (!IsLoaded(interstitial)) RequestInterstitial();
}

void AdsManager::ShowAllInterstial() {
  if (!IsOnline()) return;
  // With none loaded, the request only serves a later call; nothing appears this time.
  IsLoaded(interstitial) ? interstitial->Show() : RequestInterstitial();
}

void AdsManager::ShowInterstitial() {
  if (IsLoaded(interstitial)) interstitial->Show();
  RequestInterstitial();
}

void AdsManager::OnInterstitialReport(AdReport report) {
  TrackFullScreen(report);
  if (report == AdReport::kClosed) RequestInterstitialIfNone();
}

// Rewarded videos.

void AdsManager::RequestRewarded() {
  rewardBasedVideo = Request(AdFormat::kRewarded, &AdsManager::OnRewardedReport);
}

void AdsManager::LoadRewardAD() {
  if (!IsLoaded(rewardBasedVideo)) RequestRewarded();
  platform::MediationSdk& mediation = *platform::Current().mediation;
  if (!mediation.IsVideoAvailable()) mediation.LoadVideo();
}

bool AdsManager::ShowRewardedVideo(VideoPurpose purpose) {
  platform::MediationSdk& mediation = *platform::Current().mediation;
  // Free coins come from the mediation service and every other purpose from `rewardBasedVideo`.
  // Both the readiness test and the show below must use the same choice.
  const bool mediated = purpose == VideoPurpose::WatchVideoFreeCoins;
  const bool ready = mediated ? mediation.IsVideoAvailable() : IsLoaded(rewardBasedVideo);
  if (!ready) return false;
  // Stored only when a video is ready, so a failed attempt leaves the previous purpose as it was,
  // and before the show, so that the reward report finds it.
  purpose_ = purpose;
  mediated ? mediation.ShowVideo() : rewardBasedVideo->Show();
  return true;
}

void AdsManager::AllCompletedMethodCall() {
  // The purpose is emptied before the event is raised. A second reward report then grants nothing,
  // and a purpose that a subscriber sets by starting another video is not wiped.
  if (const auto purpose = std::exchange(purpose_, std::nullopt)) VideoRewarded(*purpose).Raise();
}

void AdsManager::OnRewardedReport(AdReport report) {
  TrackFullScreen(report);
  if (report == AdReport::kRewarded) AllCompletedMethodCall();
  if (report == AdReport::kClosed) {
    // A video closed without a reward still has its purpose set here; dropping it keeps a stray
    // later report from paying for it.
    AllBoolFalse();
    LoadRewardAD();
  }
}

// The rewarded interstitial.

void AdsManager::RequestAndLoadRewardedInterstitialAd() {
  rewardedInterstitialAd =
      Request(AdFormat::kRewardedInterstitial, &AdsManager::OnRewardedInterstitialReport);
}

void AdsManager::ShowRewardedInterstitialAd() {
  if (IsRewardedInterstitialLoaded()) rewardedInterstitialAd->Show();
  RequestAndLoadRewardedInterstitialAd();
}

void AdsManager::OnRewardedInterstitialReport(AdReport report) {
  // This format has no `VideoPurpose`; it pays its fixed 100 coins straight into the wallet. The
  // return also skips the tracking, so a reward does not mark the ad as gone before it closes.
  if (report == AdReport::kRewarded) return wallet::Credit(Money::Coins(kRewardedInterstitialCoins));
  // The next one is loading while this one is up, so its failure says nothing about the screen.
  if (report != AdReport::kFailedToLoad) TrackFullScreen(report);
}

}  // namespace carrom
