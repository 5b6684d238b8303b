// Keeping clear of a cut-out in the display.
#pragma once

#include "platform/device.h"
#include "shell/prelude.h"

namespace carrom {

/// Follows the device's cut-out for the whole run, once it has been installed.
class WindowInsetsListener final : public Object {
 public:
  static WindowInsetsListener& Instance() { return Shared<WindowInsetsListener>(); }

  /// Records the present insets, and every change from now on.
  void InitInsets(platform::Device& device);
  bool IsInstalled() const { return m_insetsListenerInstalled; }
  platform::Insets SafeInset() const { return m_safeInset; }

 private:
  void onApplyWindowInsets(const platform::Device& device);

  platform::Insets m_safeInset;
  bool m_insetsListenerInstalled = false;
};

/// Installs the listener, on a device that tells of cut-outs.
class AndroidSafeArea final : public Component {
 public:
  /// The part of the screen that no cut-out covers, in screen pixels from the bottom left.
  static Rect safeArea();

 private:
  void OnStart() override;
};

/// Chooses whether the game is drawn behind the cut-out, on a device that tells of them.
class RenderBehindNotchSupport final : public Component {
 public:
  explicit RenderBehindNotchSupport(bool render_behind) : RenderBehindNotch(render_behind) {}

  static void SetRenderBehindNotch(bool enabled);

 private:
  void OnCreate() override { SetRenderBehindNotch(RenderBehindNotch); }

  bool RenderBehindNotch;
};

/// Makes its node fill the safe area; the node's parent fills the screen. Put headers and their buttons below
/// it.
class SafeAreaFitter final : public Component {
 private:
  void OnEnable() override { OnUpdate(); }
  void OnUpdate() override;
};

/// Adds such a node to `parent`.
Node& AddSafeArea(Node& parent);

}  // namespace carrom
