/*
 * Holds one app-open ad at a time and shows it on request unless a full-screen ad is already up.
 * Its reports drive the cycle: opening sets `isShowingAd`, closing clears it, and a close or a
 * failed show loads a replacement.
 */
#include "shell/services/app_open_ad_manager.h"

#include "platform/platform.h"
#include "shell/services/service_settings.h"

namespace carrom {

using platform::AdFormat;
using platform::AdReport;

void AppOpenAdManager::LoadAd() {
  ad =
      platform::Current().ads->Load(AdFormat::kAppOpen, Shared<ServiceSettings>().AdUnit(AdFormat::kAppOpen));
  ad->Reported.Subscribe(*this, [this](AdReport report) { OnReport(report); });
}

void AppOpenAdManager::ShowAdIfAvailable() {
  if (!IsAdAvailable()) return LoadAd();
  if (!isShowingAd) ad->Show();
}

void AppOpenAdManager::OnReport(AdReport report) {
  switch (report) {
    case AdReport::kOpened:
      isShowingAd = true;
      break;
    case AdReport::kClosed:
      isShowingAd = false;
      LoadAd();
      break;
    case AdReport::kFailedToShow:
      Log("the app-open ad could not be shown");
      LoadAd();
      break;
    case AdReport::kFailedToLoad:
      // There is no retry here; the next `ShowAdIfAvailable` finds no loaded ad and starts a load.
      Log("the app-open ad did not load");
      break;
    case AdReport::kLoaded:
    case AdReport::kRewarded:
      break;
  }
}

}  // namespace carrom
