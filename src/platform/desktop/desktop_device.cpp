/*
 * Does on a desktop computer what the game asks of its device: rumbling, sharing by clipboard,
 * opening links and showing short notices. With the sealed option there is no rumble, the
 * clipboard stays as it is and no link is opened, though notices and the log go on as usual.
 */
#include "platform/desktop/desktop_device.h"

#include <SDL.h>

#include "engine/app.h"

namespace platform {

class DesktopDevice::Rumbler {
 public:
  Rumbler() : available_(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {}

  ~Rumbler() {
    // The controller has to be closed before its subsystem is shut down, and the member's own
    // destruction would come too late for that.
    controller_.reset();
    if (available_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  }

  void Rumble(std::chrono::milliseconds duration) {
    constexpr Uint16 kStrength = 0x8000;
    if (!available_) return;
    // Also catches a controller that was unplugged since the last rumble; the search then starts
    // afresh.
    if (!controller_ || !SDL_GameControllerGetAttached(controller_.get())) OpenFirst();
    if (controller_)
      SDL_GameControllerRumble(controller_.get(), kStrength, kStrength,
                               static_cast<Uint32>(duration.count()));
  }

 private:
  void OpenFirst() {
    controller_.reset();
    // A controller that fails to open leaves the pointer null, so the search goes on to the next.
    for (int i = 0; i < SDL_NumJoysticks() && !controller_; ++i) {
      if (SDL_IsGameController(i)) controller_.reset(SDL_GameControllerOpen(i));
    }
  }

  bool available_;
  std::unique_ptr<SDL_GameController, void (*)(SDL_GameController*)> controller_{nullptr,
                                                                                 SDL_GameControllerClose};
};

DesktopDevice::DesktopDevice(DesktopOptions options) : options_(std::move(options)), toast_(Toast::Build()) {}

DesktopDevice::~DesktopDevice() = default;

std::string DesktopDevice::ApplicationVersion() const { return CARROM_VERSION; }

engine::Vec2 DesktopDevice::DisplaySize() const { return engine::ScreenSize(); }

void DesktopDevice::Vibrate(std::chrono::milliseconds duration) {
  if (options_.sealed) return;
  if (!rumbler_) rumbler_ = std::make_unique<Rumbler>();
  rumbler_->Rumble(duration);
}

void DesktopDevice::Share(const std::string& /*subject*/, const std::string& text) {
  // When sealed, the copy counts as done, so the notice is the same as after a real one.
  const bool copied = options_.sealed || SDL_SetClipboardText(text.c_str()) == 0;
  ShowToast(copied ? "Copied to the clipboard. Paste it to a friend!" : "The text could not be copied.");
}

void DesktopDevice::OpenLink(const std::string& url) {
  engine::Log("opening " + url);
  if (!options_.sealed && SDL_OpenURL(url.c_str()) != 0) ShowToast("The link could not be opened.");
}

}  // namespace platform
