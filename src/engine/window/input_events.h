// From SDL's mouse, fingers and keys to the engine's input. Private to the engine.
#pragma once

#include "engine/input/input.h"
#include "engine/window/display.h"

namespace engine {

/// Hands `event` to `input`, if it is input at all.
void ForwardInput(const SDL_Event& event, const Display& display, Input& input);

/// Has the desktop compose text, and show its on-screen keyboard, only while a text field wants it.
void FollowTextFocus(const Input& input);

}  // namespace engine
