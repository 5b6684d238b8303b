// A bound on how long the game may take to quit once it is told to. Private to the engine.
#pragma once

namespace engine {

/// While it lives, SIGTERM or SIGINT asks the game to quit as SDL has it do, through its events, and also
/// ends the process `kSeconds` later if it is still there: a game stuck in a call that never returns, on a
/// display server that has stopped answering or anything else, never reads its events. What was saved
/// stays, since the store commits at the end of every frame. Needs SDL's handlers in place first, and
/// leaves them as they were; a signal that the program was started ignoring stays ignored. One at a time.
class QuitDeadline {
 public:
  static constexpr unsigned kSeconds = 3;

  QuitDeadline();
  QuitDeadline(const QuitDeadline&) = delete;
  QuitDeadline& operator=(const QuitDeadline&) = delete;
  /// A quit already asked for keeps its deadline.
  ~QuitDeadline();
};

}  // namespace engine
