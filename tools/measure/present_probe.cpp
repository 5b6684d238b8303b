// Preloaded into an SDL program, prints the time of day in microseconds whenever it has shown a frame: by
// presenting it, or by copying the parts of its back buffer that changed to the window.
#include <chrono>
#include <cstdio>
#include <cstring>

#include <dlfcn.h>

namespace {

using CopySubBuffer = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);

CopySubBuffer real_copy = nullptr;

std::chrono::microseconds Now() {
  return std::chrono::duration_cast<std::chrono::microseconds>(
      std::chrono::system_clock::now().time_since_epoch());
}

void Shown() {
  std::printf("%lld\n", static_cast<long long>(Now().count()));
  std::fflush(stdout);
}

/// The parts of one frame are copied one after another: a copy that follows another closely is the same
/// frame.
void CopyAndNote(void* display, unsigned long drawable, int x, int y, int width, int height) {
  constexpr std::chrono::microseconds kSameFrame{3000};
  static std::chrono::microseconds last{};
  real_copy(display, drawable, x, y, width, height);
  const auto now = Now();
  if (now - last > kSameFrame) Shown();
  last = now;
}

}  // namespace

extern "C" void SDL_RenderPresent(void* renderer) {
  static const auto real = reinterpret_cast<void (*)(void*)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
  real(renderer);
  Shown();
}

extern "C" void* SDL_GL_GetProcAddress(const char* name) {
  static const auto real =
      reinterpret_cast<void* (*)(const char*)>(dlsym(RTLD_NEXT, "SDL_GL_GetProcAddress"));
  void* found = real(name);
  if (found == nullptr || std::strcmp(name, "glXCopySubBufferMESA") != 0) return found;
  real_copy = reinterpret_cast<CopySubBuffer>(found);
  return reinterpret_cast<void*>(&CopyAndNote);
}
