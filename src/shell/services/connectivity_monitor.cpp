/*
 * Merges a periodic probe with the device's own reachability into one state and announces its
 * changes. After the start only `Probe` can bring the state back to connected, while `OnUpdate`
 * can take it down on any frame.
 */
#include "shell/services/connectivity_monitor.h"

#include "platform/platform.h"

namespace carrom {
namespace {

bool IsReachable() { return platform::Current().device->IsReachable(); }

}  // namespace

void ConnectivityMonitor::OnStart() {
  connected_ = IsReachable();
  StartRoutine(Probe());
}

Routine ConnectivityMonitor::Probe() {
  while (true) {
    bool answered = true;
    if (!m_ConnectionURL.empty()) {
      const auto request = platform::Current().http->Get(m_ConnectionURL);
      while (!request.IsDone()) co_await NextFrame();
      answered = request.value();
    }
    connected_ = answered && IsReachable();
    co_await Seconds(_CheckInterval);
  }
}

void ConnectivityMonitor::OnUpdate() {
  connected_ = connected_ && IsReachable();
  // `mIsConnected` begins as true, so a start offline is announced, whereas a start online stays
  // silent until the connection drops.
  if (std::exchange(mIsConnected, connected_) != connected_) NetworkStatus.Raise(connected_);
}

}  // namespace carrom
