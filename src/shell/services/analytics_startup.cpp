/*
 * Logs three fixed events at start-up, and in a separate routine waits for the analytics service's
 * dependency check before it turns collection on and sets the user values. The events do not wait
 * for that check.
 */
#include "shell/services/analytics_startup.h"

#include "platform/platform.h"

namespace carrom {

void AnalyticsStartup::OnStart() {
  StartRoutine(ConfigureWhenReady());
  platform::Analytics& analytics = *platform::Current().analytics;
  analytics.LogEvent("login", {});
  analytics.LogEvent("progress", {{"percent", 0.4}});
  analytics.LogEvent("join_group", {{"group_id", "spoon_welders"}});
}

Routine AnalyticsStartup::ConfigureWhenReady() {
  constexpr std::chrono::minutes kVisitTimeout{30};
  platform::Analytics& analytics = *platform::Current().analytics;
  const auto available = analytics.CheckDependencies();
  while (!available.IsDone()) co_await NextFrame();
  // A failed check ends the routine, so collection, the user values and the 30-minute visit
  // timeout are then not set from here.
  if (!available.value()) co_return LogError("analytics: what the service needs is not available");

  analytics.SetCollectionEnabled(true);
  analytics.SetUserProperty("sign_up_method", "Google");
  analytics.SetUserId("uber_user_510");
  analytics.SetVisitTimeout(kVisitTimeout);
}

}  // namespace carrom
