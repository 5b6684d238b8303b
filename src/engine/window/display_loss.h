// Noticing that the desktop's display has gone, and ending the game then. Private to the engine.
#pragma once

#include <atomic>
#include <string>
#include <thread>

#include "engine/render/sdl.h"
#include "engine/storage/files.h"

namespace engine {

/// Watches the X server that SDL's video is on, so that the game never outlives it. Where the server goes, a
/// call on its connection may fail in four ways: the X library reports the broken connection, which by
/// default ends the program; a graphics driver takes the missing answer for one and crashes, as GLX does
/// while it is being loaded; a write to the connection raises a broken pipe, which by default ends the
/// program by that signal; or a driver tries again for ever, as EGL's software path does in a present. Each
/// of them, and a present made once the server has gone, ends the game with status 1, saying so on standard
/// error; what was saved stays, since the store commits at the end of every frame. One lives at a time, from
/// once SDL's video runs until it stops; where SDL is not on X, it watches nothing.
class DisplayLoss {
 public:
  DisplayLoss();
  DisplayLoss(const DisplayLoss&) = delete;
  DisplayLoss& operator=(const DisplayLoss&) = delete;
  ~DisplayLoss();

  /// Watches the connection that `window` is shown through too: it may break with the server still there.
  void Watch(SDL_Window& window);
  /// The game's first frame is on the desktop: from now on a loss ends the game, no longer its start.
  void Started() { started_ = true; }
  /// Whether the server has gone, or a watched connection to it has broken, by now or within `milliseconds`.
  bool HasGone(int milliseconds = 0) const;
  /// Ends the process at once, as one whose display has gone.
  [[noreturn]] void End() const;

 private:
  /// Waits for the server to go while the game goes on, then gives the game a moment to notice.
  void Guard();

  /// A connection of the watch's own, which asks nothing, so that it hangs up exactly when the server goes.
  void* probe_ = nullptr;
  int probe_number_ = -1;
  std::atomic<int> connection_number_{-1};  ///< SDL's own connection, once it is known
  std::atomic<bool> started_ = false;
  std::string start_words_;
  std::string play_words_;
  FileDescriptor stop_;  ///< written when the guard is to stop
  std::thread guard_;
};

}  // namespace engine
