// The yardstick: an SDL window of the game's size on a 1920x1080 display, which clears and shows a plain
// frame sixty times a second, as a game that draws nothing would.
#include <chrono>
#include <cstdlib>
#include <thread>

#include <SDL.h>

int main() {
  constexpr auto kFrame = std::chrono::microseconds(1'000'000 / 60);
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  if (SDL_Init(SDL_INIT_VIDEO) != 0 ||
      SDL_CreateWindowAndRenderer(558, 992, SDL_WINDOW_OPENGL, &window, &renderer) != 0) {
    return EXIT_FAILURE;
  }
  auto next_frame = std::chrono::steady_clock::now();
  for (SDL_Event event{}; event.type != SDL_QUIT;) {
    while (SDL_PollEvent(&event) != 0 && event.type != SDL_QUIT) {
    }
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    next_frame += kFrame;
    std::this_thread::sleep_until(next_frame);
  }
  SDL_Quit();
  return EXIT_SUCCESS;
}
