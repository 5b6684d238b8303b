#include "engine/window/display_loss.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <string_view>

#include <SDL_syswm.h>
#include <dlfcn.h>
#include <fmt/core.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace engine {

#ifdef SDL_VIDEO_DRIVER_X11

namespace {

/// How long a present stuck on a server that has gone is given to come back before the game ends anyway:
/// the game's own checks end it within a frame, so this is only for a call that never returns.
constexpr int kGraceMilliseconds = 2000;
/// How long a signal waits for the server's connections to hang up, since a driver may take a missing answer
/// for one a moment before the kernel has closed every connection of a server that ended.
constexpr int kSignalPatienceMilliseconds = 500;
/// The crashes that a driver makes of a missing answer, and the signal of a write to a server that has just
/// gone, which would end the game by a signal between its look before a present and the present itself.
constexpr std::array kSignals{SIGSEGV, SIGBUS, SIGPIPE};

/// The functions of the X libraries that SDL draws through, found rather than linked, since SDL loads them
/// itself.
struct Library {
  decltype(&::XSetIOErrorHandler) set_broken_connection_handler = nullptr;
  decltype(&::xcb_connect) connect = nullptr;
  decltype(&::xcb_connection_has_error) has_error = nullptr;
  decltype(&::xcb_get_file_descriptor) file_descriptor = nullptr;
  decltype(&::xcb_disconnect) disconnect = nullptr;
};

Library Find() {
  Library found;
  void* x = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
  void* xcb = dlopen("libxcb.so.1", RTLD_LAZY | RTLD_NOLOAD);
  if (x == nullptr || xcb == nullptr) return found;
  const auto find = []<typename Function>(void* library, Function& function, const char* name) {
    function = reinterpret_cast<Function>(dlsym(library, name));
  };
  find(x, found.set_broken_connection_handler, "XSetIOErrorHandler");
  find(xcb, found.connect, "xcb_connect");
  find(xcb, found.has_error, "xcb_connection_has_error");
  find(xcb, found.file_descriptor, "xcb_get_file_descriptor");
  find(xcb, found.disconnect, "xcb_disconnect");
  // SDL keeps them loaded until its video stops, after the watch.
  dlclose(x);
  dlclose(xcb);
  return found;
}

/// What the signal handlers and the X library's handler need: they can be handed nothing.
std::atomic<const DisplayLoss*> live = nullptr;
std::array<struct sigaction, kSignals.size()> previous_signals{};
XIOErrorHandler previous_broken_connection = nullptr;
Library library;

void OnSignal(int signal, siginfo_t* info, void* /*context*/) {
  const int error = errno;
  const DisplayLoss* loss = live;
  if (loss != nullptr && loss->HasGone(kSignalPatienceMilliseconds)) loss->End();
  // Not the display's doing: the signal goes on as it would have, to whoever handled it before.
  for (std::size_t i = 0; i < kSignals.size(); ++i) {
    if (kSignals[i] == signal) sigaction(signal, &previous_signals[i], nullptr);
  }
  // A fault comes again when the handler returns, but a signal that was sent, as a broken pipe is, does not.
  if (info->si_code <= 0) raise(signal);
  errno = error;
}

int OnBrokenConnection(::Display* display) {
  if (const DisplayLoss* loss = live) loss->End();
  return previous_broken_connection != nullptr ? previous_broken_connection(display) : 0;
}

void CatchSignals() {
  struct sigaction action {};
  action.sa_sigaction = &OnSignal;
  // On the stack kept for crashes, where there is one: this may be a stack that has run out.
  action.sa_flags = SA_SIGINFO | SA_ONSTACK;
  sigemptyset(&action.sa_mask);
  for (std::size_t i = 0; i < kSignals.size(); ++i) {
    sigaction(kSignals[i], nullptr, &previous_signals[i]);
    // A broken pipe that the program was started ignoring is a failed write, which the X library reports.
    if (previous_signals[i].sa_handler != SIG_IGN) sigaction(kSignals[i], &action, nullptr);
  }
}

void LeaveSignals() {
  for (std::size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], &previous_signals[i], nullptr);
}

/// As `poll`, but begun again when a signal comes before anything it waits for.
int PollThroughSignals(pollfd* waits, nfds_t count, int milliseconds) {
  int ready = 0;
  do {
    ready = poll(waits, count, milliseconds);
  } while (ready < 0 && errno == EINTR);
  return ready;
}

bool IsOnX() {
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver != nullptr && std::string_view(driver) == "x11";
}

}  // namespace

DisplayLoss::DisplayLoss() : stop_(eventfd(0, EFD_CLOEXEC)) {
  if (!IsOnX() || live != nullptr) return;
  library = Find();
  if (library.disconnect == nullptr || library.set_broken_connection_handler == nullptr) return;
  const char* name = std::getenv("DISPLAY");
  const std::string display = name != nullptr ? name : "";
  start_words_ = fmt::format("error: cannot open a window: the display {} has gone away\n", display);
  play_words_ =
      fmt::format("error: the display {} has gone away; the game ends as it was last saved\n", display);
  probe_ = library.connect(nullptr, nullptr);
  if (library.has_error(static_cast<xcb_connection_t*>(probe_)) == 0) {
    probe_number_ = library.file_descriptor(static_cast<xcb_connection_t*>(probe_));
  }
  live = this;
  previous_broken_connection = library.set_broken_connection_handler(&OnBrokenConnection);
  CatchSignals();
  if (probe_number_ >= 0 && stop_) guard_ = std::thread(&DisplayLoss::Guard, this);
}

DisplayLoss::~DisplayLoss() {
  if (live != this) return;
  if (guard_.joinable()) {
    constexpr std::uint64_t kStop = 1;
    [[maybe_unused]] const auto written = write(stop_.number(), &kStop, sizeof kStop);
    guard_.join();
  }
  LeaveSignals();
  library.set_broken_connection_handler(previous_broken_connection);
  live = nullptr;
  library.disconnect(static_cast<xcb_connection_t*>(probe_));
}

void DisplayLoss::Watch(SDL_Window& window) {
  SDL_SysWMinfo system{};
  SDL_VERSION(&system.version);
  if (live != this || SDL_GetWindowWMInfo(&window, &system) != SDL_TRUE ||
      system.subsystem != SDL_SYSWM_X11) {
    return;
  }
  connection_number_ = ConnectionNumber(system.info.x11.display);
}

bool DisplayLoss::HasGone(int milliseconds) const {
  std::array<pollfd, 2> connections{};
  nfds_t count = 0;
  for (const int number : {probe_number_, connection_number_.load()}) {
    // Only a hang-up: what the server sends is for the X library to read.
    if (number >= 0) connections[count++] = {.fd = number, .events = POLLRDHUP, .revents = 0};
  }
  if (count == 0) return false;
  PollThroughSignals(connections.data(), count, milliseconds);
  constexpr short kHungUp = POLLRDHUP | POLLHUP | POLLERR;
  for (nfds_t i = 0; i < count; ++i) {
    if ((connections[i].revents & kHungUp) != 0) return true;
  }
  return false;
}

void DisplayLoss::End() const {
  // Only what is safe in a signal handler, or with the X library's lock held.
  const std::string& words = started_ ? play_words_ : start_words_;
  [[maybe_unused]] const auto written = write(STDERR_FILENO, words.data(), words.size());
  _exit(EXIT_FAILURE);
}

void DisplayLoss::Guard() {
  std::array<pollfd, 2> waits{pollfd{.fd = probe_number_, .events = POLLRDHUP, .revents = 0},
                              pollfd{.fd = stop_.number(), .events = POLLIN, .revents = 0}};
  PollThroughSignals(waits.data(), waits.size(), -1);
  if (waits[1].revents != 0) return;
  if (PollThroughSignals(&waits[1], 1, kGraceMilliseconds) == 0) End();
}

#else

DisplayLoss::DisplayLoss() : stop_(-1) {}

DisplayLoss::~DisplayLoss() = default;

void DisplayLoss::Watch(SDL_Window& /*window*/) {}

bool DisplayLoss::HasGone(int /*milliseconds*/) const { return false; }

void DisplayLoss::End() const { _exit(EXIT_FAILURE); }

void DisplayLoss::Guard() {}

#endif

}  // namespace engine
