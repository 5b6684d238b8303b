/*
 * Loads the texts of the steps from the "Tutorial" table when a container is made, and finds them
 * again by step.
 */
#include "minigame/tutorial/tutorial_data.h"

#include "engine/storage/json.h"

namespace carrom {

TutorialDataContainer::TutorialDataContainer() {
  // A name's place in this list becomes the enum value, so both must keep the same order:
  // "PullTutorial", at place 4, is PullTutorial.
  const std::vector<std::string_view> step_names{
      "None", "TutorialStart", "DragTutorial", "SetTrajectory", "PullTutorial", "Missed", "TutorialComplete"};
  for (const Json& entry : LoadData("Tutorial")["steps"].Items()) {
    _TutoralData.push_back({static_cast<TutorialType>(entry["step"].OneOf(step_names)), entry["title"].Text(),
                            entry["description"].Text()});
  }
}

const TutorialData* TutorialDataContainer::Find(TutorialType step) const {
  const auto found = std::ranges::find(_TutoralData, step, &TutorialData::_TutorialType);
  return found != _TutoralData.end() ? &*found : nullptr;
}

}  // namespace carrom
