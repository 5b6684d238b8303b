// Running a game on the desktop.
#pragma once

#include <functional>
#include <string>

#include "engine/app.h"

namespace engine {

struct WindowedGame {
  std::string title;
  std::string icon;  ///< A picture's resource path.
  AppConfig config;
  /// Sets the new `App` up. It runs on another thread while the window opens, and so does the first frame;
  /// neither may touch the desktop.
  std::function<void()> start;
};

/// Opens a window and the sound device and runs `game` in it in real time, until the window is closed, SIGINT
/// or SIGTERM comes, or the game asks to quit. The game is paused while the window is minimised. A game that
/// has not ended a few seconds after SIGINT or SIGTERM ends at once, with status 1; so does one whose display
/// goes away. A `FatalError` when the last save, as it quits, fails.
void RunInWindow(const WindowedGame& game);

}  // namespace engine
