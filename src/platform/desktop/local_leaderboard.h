// Game services for a player alone.
#pragma once

#include "engine/scene/node.h"
#include "platform/game_services.h"

namespace platform {

/// Signs anyone in, keeps the best score of each leaderboard in the store, and shows that of "Coins".
class LocalLeaderboard final : public GameServices {
 public:
  void Initialise(Options options) override;
  bool IsSignedIn() const override { return signed_in_; }
  void SignIn(bool auto_cloud_load) override;
  void SubmitScore(const std::string& leaderboard, std::int64_t score) override;
  void ShowLeaderboards() override;

 private:
  bool signed_in_ = false;
  engine::Handle<engine::Node> page_;
};

}  // namespace platform
