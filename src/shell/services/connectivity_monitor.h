// Whether the internet really answers.
#pragma once

#include <string>

#include "shell/prelude.h"

namespace carrom {

/// Probes an address every two seconds. With no address it sends nothing, and goes by the device alone.
class ConnectivityMonitor final : public Component {
 public:
  /// The state has changed, to connected or not.
  static inline Event<bool> NetworkStatus;

  explicit ConnectivityMonitor(std::string url) : m_ConnectionURL(std::move(url)) {}

  bool pIsConnectedToInternet() const { return connected_; }

 private:
  static constexpr float _CheckInterval = 2;

  void OnStart() override;
  void OnUpdate() override;
  Routine Probe();

  std::string m_ConnectionURL;
  bool connected_ = false;
  bool mIsConnected = true;  ///< What was last announced.
};

}  // namespace carrom
