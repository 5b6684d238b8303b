// The ad that greets a player who comes back to the game.
#pragma once

#include <memory>

#include "platform/ads.h"
#include "shell/prelude.h"

namespace carrom {

class AppOpenAdManager final : public Object {
 public:
  static AppOpenAdManager& Instance() { return Shared<AppOpenAdManager>(); }

  /// A full-screen ad of either service is up; this one is never shown over it.
  bool isShowingAd = false;

  bool IsAdAvailable() const { return ad && ad->IsLoaded(); }
  void LoadAd();
  /// With no ad loaded it starts a load, for the next time.
  void ShowAdIfAvailable();

 private:
  void OnReport(platform::AdReport report);

  std::shared_ptr<platform::Ad> ad;
};

}  // namespace carrom
