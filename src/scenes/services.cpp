/*
 * Groups the components for the device, the ads and the other services under separate named nodes
 * below `kept`. Nothing is returned or wired together here; each component does its own work once
 * added.
 */
#include "scenes/services.h"

#include "shell/services/ads_manager.h"
#include "shell/services/analytics_startup.h"
#include "shell/services/connectivity_monitor.h"
#include "shell/services/leaderboard.h"
#include "shell/services/mediation_ad_handler.h"
#include "shell/services/review_request.h"
#include "shell/services/service_settings.h"
#include "shell/ui/safe_area.h"
#include "shell/ui/toast_message.h"

namespace carrom {

void BuildServices(Node& kept) {
  Node& device = kept.AddChild("Device");
  device.Add<ToastMessage>();
  device.Add<RenderBehindNotchSupport>(/*render_behind=*/true);
  device.Add<AndroidSafeArea>();
  // What to probe comes from the shared `ServiceSettings`, so these must be usable by the time
  // this runs.
  device.Add<ConnectivityMonitor>(Shared<ServiceSettings>().connectivity_probe);

  Node& ads = kept.AddChild("Ads");
  ads.Add<AdsManager>();
  ads.Add<MediationAdHandler>();

  Node& services = kept.AddChild("Services");
  services.Add<GameServicesStarter>();
  services.Add<AnalyticsStartup>();
  services.Add<rMnagaer>();
  kept.AddChild("LeaderboardService").Add<LeaderboardService>();
}

}  // namespace carrom
