// Preloaded into an SDL program, prints the time of day in microseconds whenever it has shown a frame.
#include <chrono>
#include <cstdio>

#include <dlfcn.h>

extern "C" void SDL_RenderPresent(void* renderer) {
  static const auto real = reinterpret_cast<void (*)(void*)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
  real(renderer);
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  std::printf("%lld\n", static_cast<long long>(now / std::chrono::microseconds(1)));
  std::fflush(stdout);
}
