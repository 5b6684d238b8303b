// The way into the game, for every host: the window, the tools and the tests.
#pragma once

namespace carrom {

/// Sets the current `App` up as Carrom: registers the scenes, makes the start-up objects and asks for the
/// home scene, which is there after the first frame. The host has filled in the platform beforehand.
void StartGame();

}  // namespace carrom
