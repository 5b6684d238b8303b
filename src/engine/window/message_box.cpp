#include "engine/window/message_box.h"

#include <array>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <mutex>
#include <string_view>

#include <SDL.h>
#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>

#include "engine/core/diagnostics.h"

namespace engine {
namespace {

/// Whether a box waits, shown by this process.
std::atomic<pid_t> box_owner = 0;

/// SDL shows the box from a process of its own, which would stay on the desktop once the game had gone.
void TieToTheGame() {
  const pid_t owner = box_owner;
  if (owner == 0) return;
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  // The game may have gone before the tie was made.
  if (getppid() != owner) _exit(EXIT_FAILURE);
}

/// While it lives, being told to quit ends the program with the status of a start that cannot go on, and
/// its box with it: SDL would only note it among the events, which nobody reads while the box waits. A
/// signal that the program was started ignoring stays ignored, as SDL leaves it.
class QuitOnSignals {
 public:
  QuitOnSignals() {
    static std::once_flag tie;
    std::call_once(tie, [] { pthread_atfork(nullptr, nullptr, &TieToTheGame); });
    box_owner = getpid();
    struct sigaction action {};
    action.sa_handler = [](int /*signal*/) { _exit(EXIT_FAILURE); };
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
      sigaction(kSignals[i], nullptr, &previous_[i]);
      if (previous_[i].sa_handler != SIG_IGN) sigaction(kSignals[i], &action, nullptr);
    }
  }
  QuitOnSignals(const QuitOnSignals&) = delete;
  QuitOnSignals& operator=(const QuitOnSignals&) = delete;
  ~QuitOnSignals() {
    for (std::size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], &previous_[i], nullptr);
    box_owner = 0;
  }

 private:
  static constexpr std::array kSignals{SIGTERM, SIGINT};
  std::array<struct sigaction, kSignals.size()> previous_{};
};

}  // namespace

void ShowFatalError(const std::string& title, const std::string& message) {
  // Only where SDL would show a window: not without a display, nor where it was told to draw on none.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  const QuitOnSignals quit_on_signals;
  if (driver != "dummy" && driver != "offscreen" &&
      SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) != 0) {
    LogError(std::string("cannot show that in a box: ") + SDL_GetError());
  }
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace engine
