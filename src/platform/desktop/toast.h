// The desktop's toasts.
#pragma once

#include <string>

#include "engine/graphics/label.h"

namespace platform {

/// A pill near the bottom of the screen that takes no touches. A new message replaces the one that is shown.
class Toast final : public engine::Component {
 public:
  /// Makes the pill, hidden.
  static Toast& Build();

  void Show(std::string text);

 private:
  void OnUpdate() override;

  engine::Handle<engine::Label> label_;
  double shown_at_ = 0;
};

}  // namespace platform
