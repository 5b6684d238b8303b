#include "engine/window/message_box.h"

#include <string_view>

#include <SDL.h>

#include "engine/core/diagnostics.h"

namespace engine {

void ShowFatalError(const std::string& title, const std::string& message) {
  // Only where SDL would show a window: not without a display, nor where it was told to draw on none.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if (driver != "dummy" && driver != "offscreen" &&
      SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) != 0) {
    LogError(std::string("cannot show that in a box: ") + SDL_GetError());
  }
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace engine
