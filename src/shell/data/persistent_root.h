// The count of launches.
#pragma once

#include "shell/prelude.h"

namespace carrom {

/// Keeps its node alive and counts the launch. A later copy removes itself.
class PersistentRoot final : public Component {
 public:
  static inline Handle<PersistentRoot> Instance;

 private:
  void OnCreate() override;
};

}  // namespace carrom
