/*
 * Starts the game services after a delay, submits coin scores and opens the leaderboards from a
 * button. A press first brings the stored record up to date, then submits it through
 * `LeaderboardService`, and last shows the boards, at once or after a sign-in.
 */
#include "shell/services/leaderboard.h"

#include "platform/platform.h"
#include "shell/data/player_data_manager.h"
#include "shell/data/wallet.h"
#include "shell/screens/ui_game_mode.h"

namespace carrom {

void GameServicesStarter::OnStart() {
  constexpr float kDelaySeconds = 1;
  After(kDelaySeconds, &GameServicesStarter::InItCloud);
}

void GameServicesStarter::InItCloud() {
  platform::Current().game_services->Initialise(
      {.cloud_save = cloudSaveEnabled, .auto_sign_in = autoSignIn, .auto_cloud_load = autoCloudLoad});
}

void LeaderboardService::Coin(std::int64_t score) {
  platform::Current().game_services->SubmitScore("Coins", score);
  Log("submitted the score " + std::to_string(score));
}

void LeaderboardOpener::OnStart() {
  Button* button = node().Get<Button>();
  if (button == nullptr) return LogError(node().name + " has no button to open the leaderboard with");
  button->OnClick(*this, &LeaderboardOpener::OnButtonClicked);
}

void LeaderboardOpener::OnButtonClicked() {
  UIGameMode::buttonClickSoundMethod();
  // The score would otherwise lag behind the wallet until a profile panel had been drawn.
  int& highest = PlayerDataManager::pPlayerData().GameStats.HighestCoinLevel;
  // `highest` refers into the player data, so this updates the stored record too: with 500 stored,
  // a wallet of 720 makes it 720 and a wallet of 300 leaves it at 500.
  highest = std::max(highest, WholeCoins(wallet::Coins()));
  LeaderboardService::Instance->Coin(highest);

  platform::GameServices& services = *platform::Current().game_services;
  if (services.IsSignedIn()) return services.ShowLeaderboards();
  // An earlier press may still be waiting for its sign-in; removing its subscription keeps one
  // sign-in from opening the boards twice. The handler also unsubscribes itself on the first
  // report, so a refused sign-in is not followed by the boards at some later one.
  services.SignedInChanged.Unsubscribe(*this);
  services.SignedInChanged.Subscribe(*this, [this, &services](bool signed_in) {
    services.SignedInChanged.Unsubscribe(*this);
    if (signed_in) services.ShowLeaderboards();
  });
  services.SignIn(/*auto_cloud_load=*/true);
}

}  // namespace carrom
