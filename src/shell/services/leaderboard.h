// The leaderboard of the highest coin balances.
#pragma once

#include <cstdint>

#include "shell/prelude.h"

namespace carrom {

/// Starts the game services, a second into the run.
class GameServicesStarter final : public Component {
 private:
  static constexpr bool cloudSaveEnabled = true;
  static constexpr bool autoSignIn = true;
  static constexpr bool autoCloudLoad = true;

  void OnStart() override;
  void InItCloud();
};

/// Submits scores. It lives for the whole run.
class LeaderboardService final : public Component {
 public:
  static inline Handle<LeaderboardService> Instance;

  void Coin(std::int64_t score);

 private:
  void OnStart() override { KeepFirstAlive(Instance, *this); }
};

/// Makes the button on its node submit the player's score and show the leaderboards, after a sign-in if need
/// be.
class LeaderboardOpener final : public Component {
 public:
  void OnButtonClicked();

 private:
  void OnStart() override;
};

}  // namespace carrom
