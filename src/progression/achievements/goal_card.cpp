/*
 * Copies a goal's stored state onto its card; progress and look are redrawn separately, so a
 * change to both needs both calls.
 */
#include "progression/achievements/goal_card.h"

namespace carrom {

void GoalCard::ShowProgress() const {
  progress.fill->fill = goal.Progress();
  progress.text->text = goal.ProgressText();
}

void GoalCard::ShowState() const {
  const bool claimed = goal.claimed().IsSet();
  const bool waiting = goal.IsClaimable();
  // Claimed and waiting both false means still running, whatever the progress bar shows.
  running->SetActive(!claimed && !waiting);
  claimable->SetActive(waiting);
  highlight->SetActive(waiting);
  tick->SetActive(claimed);
}

}  // namespace carrom
