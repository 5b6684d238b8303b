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
    App app({.assets = FindAssets("carrom"),
             .data = FindDataFolder("carrom"),
             .seed = std::random_device()(),
             .clock = &clock});
    platform::InstallDesktopPlatform();
    carrom::StartGame();
    RunInWindow(app, "Carrom", LoadPicture("WindowIcon"));
    return EXIT_SUCCESS;
  } catch (const FatalError& error) {
    LogError(error.what());
    return EXIT_FAILURE;
  }
}
