// All that the game asks of the world outside it.
#pragma once

#include <memory>

#include "engine/app.h"
#include "platform/ads.h"
#include "platform/analytics.h"
#include "platform/device.h"
#include "platform/game_services.h"
#include "platform/http.h"
#include "platform/review.h"

namespace platform {

/// The host fills in every member before it starts the game.
struct Platform {
  std::unique_ptr<Device> device;
  std::unique_ptr<AdSdk> ads;
  std::unique_ptr<MediationSdk> mediation;
  std::unique_ptr<GameServices> game_services;
  std::unique_ptr<Analytics> analytics;
  std::unique_ptr<Review> review;
  std::unique_ptr<Http> http;
};

/// The platform of the current run.
inline Platform& Current() { return engine::Shared<Platform>(); }

}  // namespace platform
