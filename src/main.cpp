// Carrom, in a desktop window.
#include <cstdlib>
#include <random>

#include "engine/app.h"
#include "engine/core/device_clock.h"
#include "engine/storage/folders.h"
#include "engine/window/window.h"
#include "platform/desktop/desktop_platform.h"
#include "scenes/game.h"

int main() {
  using namespace engine;
  try {
    const SystemClock clock;
    const AppConfig config{.assets = FindAssets("carrom"),
                           .data = FindDataFolder("carrom"),
                           .seed = std::random_device()(),
                           .clock = &clock};
    const auto start = [] {
      platform::InstallDesktopPlatform();
      carrom::StartGame();
    };
    RunInWindow({.title = "Carrom", .icon = "WindowIcon", .config = config, .start = start});
    return EXIT_SUCCESS;
  } catch (const FatalError& error) {
    LogError(error.what());
    return EXIT_FAILURE;
  }
}
