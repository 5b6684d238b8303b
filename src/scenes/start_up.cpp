#include "scenes/start_up.h"

namespace carrom {

void BuildStartUpObjects(Node& kept) { kept.AddChild("Records"); }

}  // namespace carrom
