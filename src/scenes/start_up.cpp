#include "scenes/start_up.h"

#include "scenes/overlays.h"

namespace carrom {

void BuildStartUpObjects(Node& kept) {
  BuildGenericPopup(kept);
  BuildLoadingScreen(kept);
}

}  // namespace carrom
