// Sign-in and leaderboards.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/event.h"

namespace platform {

class GameServices {
 public:
  struct Options {
    bool cloud_save = true;
    bool auto_sign_in = true;
    bool auto_cloud_load = true;
  };

  virtual ~GameServices() = default;

  virtual void Initialise(Options options) = 0;
  virtual bool IsSignedIn() const = 0;
  virtual void SignIn(bool auto_cloud_load) = 0;
  virtual void SubmitScore(const std::string& leaderboard, std::int64_t score) = 0;
  /// Lays the service's own page of leaderboards over the game.
  virtual void ShowLeaderboards() = 0;

  /// A sign-in has ended, on a later frame, with the player signed in or not.
  engine::Event<bool> SignedInChanged;
};

}  // namespace platform
