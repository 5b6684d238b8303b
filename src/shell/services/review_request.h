// Asking the player for a review.
#pragma once

#include "shell/prelude.h"

namespace carrom {

class rMnagaer final : public Component {
 public:
  static inline Handle<rMnagaer> Instance;

  /// Runs the app store's review flow to its end; an error ends it silently.
  static Routine Requestreview();

 private:
  void OnCreate() override {
    if (!Instance) Instance = this;
  }
};

}  // namespace carrom
