// The platform on a desktop, where every service is a small local one.
#pragma once

#include <functional>

namespace platform {

struct DesktopOptions {
  /// Nothing leaves the process: no links, clipboard, controllers or network. For tools and tests.
  bool sealed = false;
  /// The services are all local, so by default the device is always reachable.
  std::function<bool()> is_reachable = [] { return true; };
};

/// Fills in the platform of the current `App`.
void InstallDesktopPlatform(DesktopOptions options = {});

}  // namespace platform
