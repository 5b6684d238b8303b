// Words for the player on the desktop when the game cannot show them itself.
#pragma once

#include <string>

namespace engine {

/// Shows `message` in a box of its own over the desktop, and waits until the player closes it. Does nothing
/// where there is no desktop to show it on, or SDL has been told to use none (SDL_VIDEODRIVER=dummy).
void ShowFatalError(const std::string& title, const std::string& message);

}  // namespace engine
