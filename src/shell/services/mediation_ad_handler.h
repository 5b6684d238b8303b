// The game's side of the second ad service.
#pragma once

#include "platform/ads.h"
#include "shell/prelude.h"

namespace carrom {

/// Starts the service, and passes what it reports on to `AdsManager`.
class MediationAdHandler final : public Component {
 public:
  static inline Handle<MediationAdHandler> Instance;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnPause(bool paused) override;
  void OnReport(platform::MediationReport report);
};

}  // namespace carrom
