// A clock that counts up.
#pragma once

#include "shell/prelude.h"

namespace carrom {

/// Once started, shows the game time that has passed as "mm:ss".
class TimeCount final : public Component {
 public:
  static inline Handle<TimeCount> Instance;

  explicit TimeCount(Handle<Label> text) : text_(std::move(text)) {}

  /// Starts from zero.
  void Time0Method1();
  /// Starts, keeping the time counted so far.
  void Time0Method();

 private:
  void OnCreate() override;
  void OnUpdate() override;

  Handle<Label> text_;
  float seconds_ = 0;
  bool started_ = false;
};

}  // namespace carrom
