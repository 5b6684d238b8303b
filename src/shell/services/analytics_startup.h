// What the analytics service hears at start-up.
#pragma once

#include "shell/prelude.h"

namespace carrom {

class AnalyticsStartup final : public Component {
 private:
  void OnStart() override;
  static Routine ConfigureWhenReady();
};

}  // namespace carrom
