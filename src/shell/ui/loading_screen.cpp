/*
 * Starts a held load, lets it finish once OnUpdate has counted MIN_TIME_TO_SHOW, and hides the
 * overlay when no load is running.
 */
#include "shell/ui/loading_screen.h"

namespace carrom {

void LoadingScreen::OnCreate() {
  KeepFirstAlive(Instance, *this);
  Hide();
}

void LoadingScreen::Show(std::string scene) {
  Scene().LoadHeld(std::move(scene));
  mTimeElapsed = 0;
  node().Show();
}

void LoadingScreen::OnUpdate() {
  if (!Scene().IsLoading()) return Hide();
  mTimeElapsed += DeltaTime();
  if (mTimeElapsed >= MIN_TIME_TO_SHOW) Scene().ReleaseLoad();
}

}  // namespace carrom
