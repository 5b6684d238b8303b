/*
 * Turns the device's cut-out insets into a rectangle of the screen and keeps nodes inside it. Once
 * AndroidSafeArea has installed the shared listener, the listener holds the latest insets,
 * safeArea() converts them to screen pixels, and SafeAreaFitter reads the result at every update
 * to set its node's box. Before that, the safe area is the whole screen.
 */
#include "shell/ui/safe_area.h"

#include "platform/platform.h"

namespace carrom {

void WindowInsetsListener::InitInsets(platform::Device& device) {
  // Read at once, so that the insets are right before any change is announced.
  onApplyWindowInsets(device);
  device.CutoutChanged.Subscribe(*this, [this, &device] { onApplyWindowInsets(device); });
  m_insetsListenerInstalled = true;
}

void WindowInsetsListener::onApplyWindowInsets(const platform::Device& device) {
  m_safeInset = device.Cutout().value_or(platform::Insets{});
}

void AndroidSafeArea::OnStart() {
  platform::Device& device = *platform::Current().device;
  WindowInsetsListener& listener = WindowInsetsListener::Instance();
  // The check keeps a second component from subscribing the shared listener twice.
  if (device.ReportsCutouts() && !listener.IsInstalled()) listener.InitInsets(device);
}

Rect AndroidSafeArea::safeArea() {
  const Vec2 screen = ScreenSize();
  const WindowInsetsListener& listener = WindowInsetsListener::Instance();
  if (!listener.IsInstalled()) return {{}, screen};

  const Vec2 display = platform::Current().device->DisplaySize();
  // Insets count display pixels, while the screen may have another size: with a screen 540 wide on
  // a display 1080 wide, an inset of 90 becomes 45.
  const auto to_screen = [&](int across, int up) {
    return Vec2{screen.x / display.x * static_cast<float>(across),
                screen.y / display.y * static_cast<float>(up)};
  };
  // Halves go to the even neighbour.
  const auto whole = [](Vec2 v) { return Vec2{std::nearbyint(v.x), std::nearbyint(v.y)}; };
  const platform::Insets inset = listener.SafeInset();
  const Vec2 corner = whole(to_screen(inset.left, inset.bottom));
  return {corner, corner + whole(screen - to_screen(inset.left + inset.right, inset.bottom + inset.top))};
}

void RenderBehindNotchSupport::SetRenderBehindNotch(bool enabled) {
  using enum platform::CutoutMode;
  platform::Device& device = *platform::Current().device;
  if (device.ReportsCutouts()) device.SetCutoutMode(enabled ? kShortEdges : kNever);
}

void SafeAreaFitter::OnUpdate() {
  const Rect safe = AndroidSafeArea::safeArea();
  // The box is in canvas units, so the screen pixels are divided by the canvas scale.
  const Vec2 left_bottom = safe.min / App::Current().canvas_scale();
  const Vec2 right_top = (ScreenSize() - safe.max) / App::Current().canvas_scale();
  node().box = at::Fill(left_bottom.x, right_top.y, right_top.x, left_bottom.y);
}

Node& AddSafeArea(Node& parent) {
  return parent.AddChild("SafeArea", at::Fill()).Add<SafeAreaFitter>().node();
}

}  // namespace carrom
