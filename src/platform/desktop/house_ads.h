// Both advertising services, served by house cards. Every request loads, by the next frame.
#pragma once

#include "platform/ads.h"

namespace platform {

class HouseAdSdk final : public AdSdk, public engine::Object {
 public:
  HouseAdSdk();

  std::shared_ptr<Ad> Load(AdFormat format, const std::string& unit) override;
};

class HouseMediationSdk final : public MediationSdk {
 public:
  void ValidateIntegration() override {}
  void Initialise(const std::string& /*application_key*/) override { LoadVideo(); }
  void SetPaused(bool /*paused*/) override {}

  bool IsVideoAvailable() const override { return available_; }
  void LoadVideo() override;
  void ShowVideo() override;

 private:
  void Relay(AdReport report);

  bool available_ = false;
};

}  // namespace platform
