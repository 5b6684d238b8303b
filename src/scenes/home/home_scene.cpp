#include "scenes/home/home_scene.h"

#include "shell/ui/theme.h"

namespace carrom {

void BuildHomeScene(Stage& stage) {
  stage.canvas().AddChild("Title", at::Fill()).Add<Label>("Carrom", theme::kTitle);
}

}  // namespace carrom
