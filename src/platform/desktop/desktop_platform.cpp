/*
 * Fills the current Platform with the desktop's services; of the choices made here only the web
 * requests depend on the sealed option, which the device also receives to act on by itself.
 */
#include "platform/desktop/desktop_platform.h"

#include "platform/desktop/curl_http.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/house_ads.h"
#include "platform/desktop/local_leaderboard.h"
#include "platform/desktop/quiet_services.h"
#include "platform/platform.h"

namespace platform {

void InstallDesktopPlatform(DesktopOptions options) {
  Platform& desktop = Current();
  // The options are read here, before they are moved into the device below.
  if (options.sealed) {
    desktop.http = std::make_unique<SealedHttp>();
  } else {
    desktop.http = std::make_unique<CurlHttp>();
  }
  desktop.device = std::make_unique<DesktopDevice>(std::move(options));
  desktop.ads = std::make_unique<HouseAdSdk>();
  desktop.mediation = std::make_unique<HouseMediationSdk>();
  desktop.game_services = std::make_unique<LocalLeaderboard>();
  desktop.analytics = std::make_unique<LoggedAnalytics>();
  desktop.review = std::make_unique<InstantReview>();
}

}  // namespace platform
