/*
 * Shows the banner of a goal that is met but not yet announced, marks it announced, and hides the
 * banner again after a fixed time.
 */
#include "progression/achievements/play_mode_achivment.h"

namespace carrom {

void PlayModeAchivment::OnCreate() {
  if (!Instance) Instance = this;
}

void PlayModeAchivment::Check(Goal goal) {
  if (Instance && goal.IsMet() && !goal.announced().IsSet()) Instance->Announce(goal);
}

void PlayModeAchivment::Announce(Goal goal) {
  view_.AchivUnlock->text = goal.kind == GoalKind::kQuest ? "Quests Unlocked" : "Achievement Unlocked";
  view_.AchivTitle->text = goal.Title();
  view_.emblem->picture = LoadPicture(goal.Emblem());
  view_.AchivmentObject->Show();
  // A later check of the same goal stops at this flag.
  goal.announced().Set();
  After(kShownSeconds, &PlayModeAchivment::CloseAchivObject);
}

}  // namespace carrom
