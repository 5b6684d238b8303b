// A desktop computer as the game's device.
#pragma once

#include <memory>

#include "platform/desktop/desktop_platform.h"
#include "platform/desktop/toast.h"
#include "platform/device.h"

namespace platform {

class DesktopDevice final : public Device {
 public:
  explicit DesktopDevice(DesktopOptions options);
  ~DesktopDevice() override;

  std::string ApplicationVersion() const override;
  std::string ApplicationIdentifier() const override { return "carrom"; }
  bool IsReachable() const override { return options_.is_reachable(); }

  void ShowToast(const std::string& text) override { toast_->Show(text); }
  /// Rumbles the first controller, if there is one.
  void Vibrate(std::chrono::milliseconds duration) override;
  /// Copies the text to the clipboard, and says so.
  void Share(const std::string& subject, const std::string& text) override;
  void OpenLink(const std::string& url) override;

  // A window has no cut-out.
  bool ReportsCutouts() const override { return true; }
  engine::Vec2 DisplaySize() const override;
  std::optional<Insets> Cutout() const override { return std::nullopt; }
  void SetCutoutMode(CutoutMode) override {}

 private:
  class Rumbler;

  DesktopOptions options_;
  engine::Handle<Toast> toast_;
  std::unique_ptr<Rumbler>
      rumbler_;  // made for the first vibration, since looking for controllers takes time
};

}  // namespace platform
