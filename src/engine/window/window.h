// Running a game on the desktop.
#pragma once

#include <string>

#include "engine/app.h"
#include "engine/graphics/picture.h"

namespace engine {

/// Opens a window and the sound device and runs `app` in it in real time, until the window is closed, SIGINT
/// or SIGTERM comes, or the game asks to quit. The app is paused while the window is minimised.
void RunInWindow(App& app, const std::string& title, Picture icon);

}  // namespace engine
