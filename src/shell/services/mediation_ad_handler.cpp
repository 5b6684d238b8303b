/*
 * Turns the mediation service's reports into changes of the shared `isShowingAd` flag, grants for
 * watched videos and requests for new ads. It subscribes in `OnCreate`, ahead of the
 * initialisation in `OnStart`, so reports sent during that step are heard. Grants and requests go
 * through `AdsManager::Instance`, which has to be set before the first report arrives.
 */
#include "shell/services/mediation_ad_handler.h"

#include "platform/platform.h"
#include "shell/services/ads_manager.h"
#include "shell/services/app_open_ad_manager.h"
#include "shell/services/service_settings.h"

namespace carrom {
namespace {

using platform::MediationReport;
using enum platform::MediationReport;

/// Whether `report` says that an ad is now up; nothing when it does not tell.
std::optional<bool> IsAdUpAfter(MediationReport report) {
  switch (report) {
    case kVideoOpened:
    case kVideoStarted:
    case kInterstitialOpened:
    case kImpressionSuccess:
    case kImpressionDataReady:
      return true;
    case kVideoEnded:
    case kVideoClosed:
    case kVideoShowFailed:
    case kInterstitialLoadFailed:
    case kInterstitialShowSucceeded:
    case kInterstitialShowFailed:
    case kInterstitialClosed:
      return false;
    default:
      // `kVideoRewarded` is one that ends up here: a reward does not tell whether the video has
      // left the screen.
      return std::nullopt;
  }
}

}  // namespace

void MediationAdHandler::OnCreate() {
  if (!Instance) Instance = this;
  Listen(platform::Current().mediation->Reported, &MediationAdHandler::OnReport);
}

void MediationAdHandler::OnStart() {
  platform::MediationSdk& service = *platform::Current().mediation;
  service.ValidateIntegration();
  service.Initialise(Shared<ServiceSettings>().mediation_key);
}

void MediationAdHandler::OnPause(bool paused) { platform::Current().mediation->SetPaused(paused); }

void MediationAdHandler::OnReport(MediationReport report) {
  Log("mediation report " + std::to_string(static_cast<int>(report)));
  // The condition asks whether the report tells anything at all, not whether an ad is up; a report
  // that maps to false still gets in and clears the flag.
  if (const auto up = IsAdUpAfter(report)) AppOpenAdManager::Instance().isShowingAd = *up;

  AdsManager& ads = *AdsManager::Instance;
  if (report == kVideoRewarded) ads.AllCompletedMethodCall();
  if (report == kVideoClosed) {
    // Ends the claim of a video closed without a reward. The reward branch stands above and needs
    // the purpose that this call erases.
    ads.AllBoolFalse();
    ads.LoadRewardAD();
  }
  // The interstitial refilled here is the one `AdsManager` holds from the main service, and only
  // if none is loaded.
  if (report == kInterstitialShowFailed || report == kInterstitialClosed) ads.RequestInterstitialIfNone();
}

}  // namespace carrom
