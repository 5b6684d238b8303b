// The machine that the game runs on.
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/math.h"

namespace platform {

/// How far a cut-out reaches in from each edge, in the display's own pixels.
struct Insets {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

enum class CutoutMode {
  kShortEdges = 1,  ///< The game is drawn behind the cut-out.
  kNever = 2,
};

class Device {
 public:
  virtual ~Device() = default;

  virtual std::string ApplicationVersion() const = 0;
  virtual std::string ApplicationIdentifier() const = 0;
  /// There is a way to the internet, whether or not it leads anywhere.
  virtual bool IsReachable() const = 0;

  /// Shows a short message over everything, for a few seconds.
  virtual void ShowToast(const std::string& text) = 0;
  virtual void Vibrate(std::chrono::milliseconds duration) = 0;
  /// Hands plain text to wherever the player wants to send it.
  virtual void Share(const std::string& subject, const std::string& text) = 0;
  /// Opens a web page or a mail link outside the game.
  virtual void OpenLink(const std::string& url) = 0;

  /// The system tells of cut-outs. Where it does not, the four members below mean nothing.
  virtual bool ReportsCutouts() const = 0;
  /// In the display's own pixels, which the game's screen may be a scaled copy of.
  virtual engine::Vec2 DisplaySize() const = 0;
  virtual std::optional<Insets> Cutout() const = 0;
  virtual void SetCutoutMode(CutoutMode mode) = 0;
  /// Raised on the main thread.
  engine::Event<> CutoutChanged;
};

/// A link that begins a mail to `address`, with `subject` and an empty body.
std::string MailLink(const std::string& address, const std::string& subject);

}  // namespace platform
