#include "scenes/home/home_scene.h"

#include "scenes/home/game_modes.h"
#include "scenes/home/home_layout.h"

namespace carrom {

void BuildHomeScene(Stage& stage) {
  const HomeLayout home = BuildHomeLayout(stage.canvas());
  BuildGameModes(home);
}

}  // namespace carrom
