/*
 * Plays back a grant that the inventory has already stored, so the animation decides nothing.
 * `Count` rewinds the bar to before the points and runs it forward, and `FinishCount` then moves
 * on to the power now in progress, announces the goals and raises `Counted`.
 */
#include "progression/equipment/power_panel.h"

#include "progression/achievements/achivements.h"
#include "progression/achievements/play_mode_achivment.h"
#include "progression/equipment/progress_bar.h"
#include "shell/audio/audio_ref.h"

namespace carrom {

void PowerPanel::Refresh() {
  if (const std::optional<Item> power = inventory::PowerInProgress())
    Draw(*power, inventory::ProgressOf(*power));
}

void PowerPanel::ShowBefore(const PowerGrant& grant) {
  // The grant's progress includes its points: 10 points that led to 12 of 20 are shown from 2 of
  // 20.
  Draw(grant.power, {grant.progress.held - grant.points, grant.progress.needed});
}

void PowerPanel::Count(const PowerGrant& grant) {
  counting_.Stop();
  ShowBefore(grant);
  // Taken now and captured by value, since the grant is only a reference and may be gone when the
  // count ends.
  const bool unlocked = grant.progress.IsComplete();
  counting_ = Play(CountProgress(view_.bar, grant.progress.held - grant.points, grant.progress, kCountSeconds)
                       .Then([this, unlocked] { FinishCount(unlocked); }));
}

void PowerPanel::Draw(Item power, Progress progress) const {
  view_.icon->picture = EntryOf(power).picture;
  view_.number->text = std::to_string(power.index + 1);
  view_.caption->text = "Next power: " + EntryOf(power).name;
  ShowProgress(view_.bar, progress);
}

void PowerPanel::FinishCount(bool unlocked) {
  // The handle is cleared before `Counted` is raised, as a listener may ask `IsCounting` or start
  // another count.
  counting_ = {};
  // Only the sound and the clip depend on being seen; the steps below run for a hidden panel too.
  if (unlocked && node().IsShown()) {
    PlaySound("UnlockWhileOpening");
    view_.animator->SetTrigger("Unlock");
  }
  Refresh();
  AnnounceEquipmentGoals();
  Counted.Raise();
}

void AnnounceEquipmentGoals() {
  // Each shows its banner only once, and only when its goal has been reached.
  PlayModeAchivment::Achiv10Method();
  PlayModeAchivment::Achiv11Method();
  PlayModeAchivment::Achiv12Method();
  PlayModeAchivment::Achiv16Method();
  Achivements::Refresh();
}

}  // namespace carrom
