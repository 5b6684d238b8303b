// What nearly every file of the game needs of the engine, under the game's own namespace.
#pragma once

#include "engine/app.h"
#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "engine/scene/stage.h"
#include "engine/ui/button.h"

namespace carrom {
using namespace engine;
}  // namespace carrom
