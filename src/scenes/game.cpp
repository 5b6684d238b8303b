#include "scenes/game.h"

#include "scenes/home/home_scene.h"
#include "scenes/match_making_scene.h"
#include "scenes/start_up.h"
#include "shell/prelude.h"
#include "shell/scene_names.h"

namespace carrom {

void StartGame() {
  Stage& stage = Scene();
  stage.Register(scene::kHome, BuildHomeScene);
  stage.Register(scene::kMatchMaking, BuildMatchMakingScene);

  stage.Build([&stage] { BuildStartUpObjects(stage.kept()); });
  stage.Load(scene::kHome);
}

}  // namespace carrom
