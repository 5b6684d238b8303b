// Carrom, in a desktop window.
#include <cstdlib>
#include <random>

#include "engine/app.h"
#include "engine/core/device_clock.h"
#include "engine/storage/folders.h"
#include "engine/window/message_box.h"
#include "engine/window/window.h"
#include "platform/desktop/desktop_platform.h"
#include "scenes/game.h"

int main() {
  using namespace engine;
  constexpr char kTitle[] = "Carrom";
  try {
    // The config holds the clock's address, so the clock is declared first and outlives the run.
    const SystemClock clock;
    const AppConfig config{.assets = FindAssets("carrom"),
                           .data = FindDataFolder("carrom"),
                           .seed = std::random_device()(),
                           .clock = &clock};
    // Called on another thread while the window opens. The platform is installed before the game
    // starts.
    const auto start = [] {
      platform::InstallDesktopPlatform();
      carrom::StartGame();
    };
    RunInWindow({.title = kTitle, .icon = "WindowIcon", .config = config, .start = start});
    return EXIT_SUCCESS;
  } catch (const FatalError& error) {
    // Someone who started the game from the desktop sees no terminal.
    LogError(error.what());
    // Logged first, because the box waits for the player and does not appear at all without a
    // desktop.
    ShowFatalError(kTitle, error.what());
    return EXIT_FAILURE;
  }
}
