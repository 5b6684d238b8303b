// Asking the X server directly, through the X library that SDL has loaded. Private to the engine.
#pragma once

#include <optional>

#include "engine/render/sdl.h"

namespace engine::x {

/// The size of `window` on the server at this moment, in pixels, which SDL learns only later from the
/// server's events; none where the X library is not loaded or the server refuses, which only an `ErrorTrap`
/// keeps from ending the program.
std::optional<SDL_Point> WindowSize(void* display, unsigned long window);

/// While it lives, an error that the server answers to a request made on `display` since it was made is noted
/// here, rather than given to the handler set before it, which by default ends the program; every other
/// error still goes to that handler. One at a time, on the thread that talks to X.
class ErrorTrap {
 public:
  explicit ErrorTrap(void* display);
  ErrorTrap(const ErrorTrap&) = delete;
  ErrorTrap& operator=(const ErrorTrap&) = delete;
  ~ErrorTrap();

  /// Waits until the server has dealt with every request made so far; whether it refused any since this was
  /// made.
  bool Failed();

 private:
  void* display_;
  bool watching_ = false;  ///< false where the X library is not loaded, or another trap lives
};

}  // namespace engine::x
