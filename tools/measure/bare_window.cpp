// The yardstick: an SDL window of the game's size on a 1920x1080 display, which shows one plain frame.
#include <cstdlib>

#include <SDL.h>

int main() {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  if (SDL_Init(SDL_INIT_VIDEO) != 0 ||
      SDL_CreateWindowAndRenderer(558, 992, SDL_WINDOW_OPENGL, &window, &renderer) != 0) {
    return EXIT_FAILURE;
  }
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  for (SDL_Event event{}; event.type != SDL_QUIT;) SDL_WaitEvent(&event);
  SDL_Quit();
  return EXIT_SUCCESS;
}
