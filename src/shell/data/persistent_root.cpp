/*
 * The shared handle decides: once it is set, `OnCreate` returns before counting a launch.
 */
#include "shell/data/persistent_root.h"

#include "shell/data/keys.h"

namespace carrom {

void PersistentRoot::OnCreate() {
  if (Instance) return Remove();
  Instance = this;
  if (node().parent() != &Scene().kept()) node().KeepAlive();
  keys::OpenRateUsPopup.Add();
}

}  // namespace carrom
