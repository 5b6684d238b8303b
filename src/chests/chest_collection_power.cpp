/*
 * Queues grants and lets a single routine show them in turn, so one that arrives during a count
 * joins the queue and needs no second panel.
 */
#include "chests/chest_collection_power.h"

#include "progression/flight/effect_controllers.h"

namespace carrom {

void ChestCollectionPower::ChestPowerUnlockPowerPointValue(const PowerGrant& grant, Vec2 source) {
  waiting_.push_back({grant, source});
  if (!showing_.IsRunning()) showing_ = StartRoutine(ShowWaiting());
}

void ChestCollectionPower::Dismiss() {
  // Stopped before the queue is cleared, because the routine reads and pops the front entry.
  showing_.Stop();
  waiting_.clear();
  view_.root->Hide();
}

Routine ChestCollectionPower::ShowWaiting() {
  constexpr float kInSeconds = 1;
  view_.panel->ShowBefore(waiting_.front().grant);
  view_.root->Show();
  view_.animator->SetTrigger("In");
  co_await Seconds(kInSeconds);

  for (; !waiting_.empty(); waiting_.pop_front()) {
    EffectController1::Instance->FlyPower(waiting_.front().source, view_.panel->target());
    view_.panel->Count(waiting_.front().grant);
    while (view_.panel->IsCounting()) co_await NextFrame();
  }
  view_.animator->SetTrigger("Out");
}

}  // namespace carrom
