// The app store's way of asking for a review.
#pragma once

#include "platform/pending.h"

namespace platform {

/// Each step answers whether it went without an error.
class Review {
 public:
  virtual ~Review() = default;

  virtual Pending<bool> RequestFlow() = 0;
  /// Runs the flow that was requested; done when the player has left it.
  virtual Pending<bool> LaunchFlow() = 0;
};

}  // namespace platform
