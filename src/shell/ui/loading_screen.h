// Changing scenes behind an overlay.
#pragma once

#include <string>

#include "shell/prelude.h"

namespace carrom {

/// Covers the screen, and holds a scene's load back until it has been seen for a second. One for the run.
class LoadingScreen final : public Component {
 public:
  static constexpr float MIN_TIME_TO_SHOW = 1;
  static inline Handle<LoadingScreen> Instance;

  /// Shows the overlay and loads `scene` behind it.
  void Show(std::string scene);
  void Hide() { node().Hide(); }

 private:
  void OnCreate() override;
  void OnUpdate() override;

  float mTimeElapsed = 0;
};

/// Leads to another scene by way of the loading overlay.
class SceneTransitioner final : public Component {
 public:
  explicit SceneTransitioner(std::string scene) : m_SceneToTransitionTo(std::move(scene)) {}

  /// To the scene of the newest transitioner.
  static void Transition() { Transition(mInstance->m_SceneToTransitionTo); }
  static void Transition(std::string sceneName) { LoadingScreen::Instance->Show(std::move(sceneName)); }

 private:
  void OnCreate() override { mInstance = this; }

  static inline Handle<SceneTransitioner> mInstance;
  std::string m_SceneToTransitionTo;
};

}  // namespace carrom
