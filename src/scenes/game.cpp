#include "scenes/game.h"

#include "scenes/home/home_scene.h"
#include "scenes/start_up.h"
#include "shell/prelude.h"
#include "shell/scene_names.h"

namespace carrom {

void StartGame() {
  Stage& stage = Scene();
  stage.Register(scene::kHome, BuildHomeScene);

  stage.Build([&stage] { BuildStartUpObjects(stage.kept()); });
  stage.Load(scene::kHome);
}

}  // namespace carrom
