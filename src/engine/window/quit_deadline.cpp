/*
 * Puts a time limit on quitting. The constructor wraps the SIGTERM and SIGINT handlers it finds;
 * the first such signal arms an alarm, and each one is still passed on to the handler that was
 * there before. If the alarm fires, the process ends with a failure status. The saved handlers are
 * shared by the whole process, since a signal handler receives nothing but a number.
 */
#include "engine/window/quit_deadline.h"

#include <array>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <string_view>

#include <unistd.h>

namespace engine {
namespace {

constexpr std::array kQuitSignals{SIGTERM, SIGINT};

/// What the handlers need: they can be handed nothing.
std::array<struct sigaction, kQuitSignals.size()> previous{};
std::atomic<bool> asked = false;

void OnDeadline(int /*signal*/) {
  constexpr std::string_view kWords = "error: the game did not end when told to quit; it ends now\n";
  // Only write and _exit are called, as the signal may have interrupted code that holds a lock in
  // stdio or the allocator.
  [[maybe_unused]] const auto written = write(STDERR_FILENO, kWords.data(), kWords.size());
  _exit(EXIT_FAILURE);
}

void OnQuit(int signal) {
  // Only the first signal arms the alarm: a second Ctrl+C after 2 seconds leaves the end at 3.
  if (!asked.exchange(true)) {
    struct sigaction deadline {};
    deadline.sa_handler = &OnDeadline;
    sigemptyset(&deadline.sa_mask);
    sigaction(SIGALRM, &deadline, nullptr);
    alarm(QuitDeadline::kSeconds);
  }
  for (std::size_t i = 0; i < kQuitSignals.size(); ++i) {
    if (kQuitSignals[i] == signal) previous[i].sa_handler(signal);
  }
}

/// Whether `action` is a handler that the signal can be passed on to.
bool IsHandled(const struct sigaction& action) {
  // With SA_SIGINFO the handler takes three arguments, so OnQuit could not call it through
  // sa_handler.
  return (action.sa_flags & SA_SIGINFO) == 0 && action.sa_handler != SIG_DFL && action.sa_handler != SIG_IGN;
}

}  // namespace

QuitDeadline::QuitDeadline() {
  struct sigaction quit {};
  quit.sa_handler = &OnQuit;
  sigemptyset(&quit.sa_mask);
  for (std::size_t i = 0; i < kQuitSignals.size(); ++i) {
    sigaction(kQuitSignals[i], nullptr, &previous[i]);
    // The old action is saved before OnQuit goes in, because OnQuit calls it.
    if (IsHandled(previous[i])) sigaction(kQuitSignals[i], &quit, nullptr);
  }
}

QuitDeadline::~QuitDeadline() {
  for (std::size_t i = 0; i < kQuitSignals.size(); ++i) {
    if (IsHandled(previous[i])) sigaction(kQuitSignals[i], &previous[i], nullptr);
  }
}

}  // namespace engine
