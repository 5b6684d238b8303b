/*
 * Registers a builder for each scene name, makes the kept start-up objects and then loads the home
 * scene. Registration comes first so that the names are known to the stage before a load asks for
 * them.
 */
#include "scenes/game.h"

#include "scenes/home/home_scene.h"
#include "scenes/match/match_scene.h"
#include "scenes/match_making_scene.h"
#include "scenes/minigame/lucky_shot_scene.h"
#include "scenes/minigame/tutorial_scene.h"
#include "scenes/start_up.h"
#include "shell/prelude.h"
#include "shell/scene_names.h"
#include "shell/screens/variant.h"

namespace carrom {

void StartGame() {
  Stage& stage = Scene();
  stage.Register(scene::kHome, BuildHomeScene);
  stage.Register(scene::kMatchMaking, BuildMatchMakingScene);
  for (const Variant variant : {Variant::kDiscPool, Variant::kCarromGame, Variant::kFreeStyle}) {
    // The three variants share one builder; each lambda holds its own copy of the variant.
    stage.Register(std::string(InfoOf(variant).scene),
                   [variant](Stage& empty) { BuildMatchScene(empty, variant); });
  }
  stage.Register(scene::kTutorial, BuildTutorialScene);
  stage.Register(scene::kLuckyShot, BuildLuckyShotScene);

  stage.Build([&stage] { BuildStartUpObjects(stage.kept()); });
  stage.Load(scene::kHome);
}

}  // namespace carrom
