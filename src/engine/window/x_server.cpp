#include "engine/window/x_server.h"

#include <SDL_syswm.h>
#include <dlfcn.h>

namespace engine::x {

#ifdef SDL_VIDEO_DRIVER_X11

namespace {

/// The functions of the X library that SDL draws through, found rather than linked, since SDL loads it
/// itself.
struct Library {
  decltype(&::XGetGeometry) get_geometry = nullptr;
  decltype(&::XSetErrorHandler) set_error_handler = nullptr;
  decltype(&::XSync) sync = nullptr;
  decltype(&::XNextRequest) next_request = nullptr;

  bool IsLoaded() const {
    return get_geometry != nullptr && set_error_handler != nullptr && sync != nullptr &&
           next_request != nullptr;
  }
};

const Library& X() {
  static const Library library = [] {
    Library found;
    // RTLD_NOLOAD gives a handle only if the library is loaded already. The result is kept for the
    // rest of the run, so the first call must come after SDL has loaded it.
    void* handle = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (handle == nullptr) return found;
    const auto find = [handle]<typename Function>(Function& function, const char* name) {
      function = reinterpret_cast<Function>(dlsym(handle, name));
    };
    find(found.get_geometry, "XGetGeometry");
    find(found.set_error_handler, "XSetErrorHandler");
    find(found.sync, "XSync");
    find(found.next_request, "XNextRequest");
    return found;
  }();
  return library;
}

/// What the trap that lives watches for.
struct Watch {
  ::Display* display = nullptr;
  unsigned long first_request = 0;
  XErrorHandler previous = nullptr;
  bool failed = false;
};
std::optional<Watch> watch;

int Note(::Display* display, XErrorEvent* error) {
  if (!watch) return 0;
  // Xlib numbers the requests of each display in order. With first_request at 120, an error with
  // serial 119 belongs to earlier code and goes to the previous handler, while 120 and above are
  // noted.
  if (display != watch->display || error->serial < watch->first_request) {
    return watch->previous != nullptr ? watch->previous(display, error) : 0;
  }
  watch->failed = true;
  return 0;
}

}  // namespace

std::optional<SDL_Point> WindowSize(void* display, unsigned long window) {
  if (!X().IsLoaded()) return std::nullopt;
  ::Window root = 0;
  int x = 0;
  int y = 0;
  unsigned width = 0;
  unsigned height = 0;
  unsigned border = 0;
  unsigned depth = 0;
  if (X().get_geometry(static_cast<::Display*>(display), window, &root, &x, &y, &width, &height, &border,
                       &depth) == 0) {
    return std::nullopt;
  }
  return SDL_Point{static_cast<int>(width), static_cast<int>(height)};
}

ErrorTrap::ErrorTrap(void* display) : display_(display) {
  if (!X().IsLoaded() || watch) return;
  auto* server = static_cast<::Display*>(display);
  // The watch is filled before Note is installed, as Note reads it. NextRequest is the serial that
  // the next request will get, so the trap covers exactly what follows.
  watch = Watch{.display = server, .first_request = X().next_request(server)};
  watch->previous = X().set_error_handler(&Note);
  watching_ = true;
}

ErrorTrap::~ErrorTrap() {
  // A trap that never took over must not restore the handler or clear the watch, which may belong
  // to another trap.
  if (!watching_) return;
  X().set_error_handler(watch->previous);
  watch.reset();
}

bool ErrorTrap::Failed() {
  if (!watching_) return false;
  // Errors arrive later than the calls that caused them, so the answer is known only after a round
  // trip. False keeps the queued events for their reader.
  X().sync(static_cast<::Display*>(display_), False);
  return watch->failed;
}

#else

std::optional<SDL_Point> WindowSize(void* /*display*/, unsigned long /*window*/) { return std::nullopt; }

ErrorTrap::ErrorTrap(void* display) : display_(display) {}

ErrorTrap::~ErrorTrap() = default;

bool ErrorTrap::Failed() { return false; }

#endif

}  // namespace engine::x
