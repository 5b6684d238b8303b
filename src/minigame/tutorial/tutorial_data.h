// What the tutorial says.
#pragma once

#include <string>
#include <vector>

#include "minigame/steps.h"

namespace carrom {

/// The texts of one step.
struct TutorialData {
  TutorialType _TutorialType = TutorialType::None;
  std::string _TitleText;
  std::string _DescriptionText;
};

/// The table `data/Tutorial.json`.
struct TutorialDataContainer {
  TutorialDataContainer();

  /// Null for a step that has no texts.
  const TutorialData* Find(TutorialType step) const;

  std::vector<TutorialData> _TutoralData;
};

}  // namespace carrom
