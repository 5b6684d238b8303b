/*
 * Carries goals from counter to reward. A refresh marks the goals that are met as reached, redraws
 * the cards and counts what can be claimed for the badges. A claim pays once, either directly or
 * doubled after a rewarded video, whose callback only raises a flag for the next update. All
 * lasting state is in the store, so the cards can be redrawn from it at any time.
 */
#include "progression/achievements/achivements.h"

#include "progression/achievements/play_mode_achivment.h"
#include "progression/flight/effect_controllers.h"
#include "progression/levels/experience.h"
#include "shell/services/rewarded_video.h"

namespace carrom {
namespace {

/// Returns whether the goal was reached just now.
bool MarkIfMet(Goal goal) {
  // The flag stays set even if the counter later falls, so a goal is reported as newly reached
  // only once until the flag is cleared.
  if (goal.reached().IsSet() || !goal.IsMet()) return false;
  goal.reached().Set();
  return true;
}

}  // namespace

void Achivements::OnCreate() {
  if (!Instance) Instance = this;
  OnVideoReward(VideoPurpose::DBAchivement, *this, &Achivements::AddAchivementVideoMethod);
  OnVideoReward(VideoPurpose::DBQuest, *this, &Achivements::AddQuestVideoMethod);
}

void Achivements::OnUpdate() {
  // The video's callback carries no card number, so it is read back from the store, where the
  // request left it. The exchange clears the flag, so one video pays once.
  if (std::exchange(Achiv, false)) VDCRecivedAchivementMethod(keys::SelectAchivementNoAD.Get());
  if (std::exchange(Quest, false)) VDCRecivedQuestsMethod(keys::SelectQuestNoAD.Get());
}

void Achivements::Refresh() {
  if (!Instance) return;
  Instance->AllAchivementsUsed();
  Instance->AllQuestsUsed();
  Instance->startcallmethod();
  Instance->NotifyDataTextMethod();
}

void Achivements::ResetAllQuests() {
  for (int quest = 0; quest < kQuestCount; ++quest) {
    // This quest has no counter of its own to reset. It counts the reached flags of the others,
    // which this loop clears.
    if (quest != kAllQuestsQuest) keys::QuestUsed(quest).Set(0);
    keys::QuestsOpen(quest).Clear();
    keys::QuestsCompleted(quest).Clear();
  }
  AllQuestsUsed();
  startQuestsCall();
  NotifyDataTextMethod();
}

void Achivements::AllAchivementsUsed() {
  for (const GoalCard& card : view_.achievements) {
    // Experience is given only on the step to reached, so repeated refreshes do not give it again.
    if (MarkIfMet(card.goal)) GainExperience(&LevelAllData::AchievementsUnlock);
    card.ShowProgress();
  }
}

void Achivements::AllQuestsUsed() {
  for (const GoalCard& card : view_.quests) MarkIfMet(card.goal);
  // Once more, for the quest that counts the others may have been judged ahead of the last of them.
  MarkIfMet({GoalKind::kQuest, kAllQuestsQuest});
  for (const GoalCard& card : view_.quests) card.ShowProgress();
  PlayModeAchivment::Quest6Method();
}

void Achivements::startcallmethod() {
  for (const GoalCard& card : view_.achievements) card.ShowState();
  startQuestsCall();
}

void Achivements::startQuestsCall() {
  for (const GoalCard& card : view_.quests) card.ShowState();
}

void Achivements::NotifyDataTextMethod() {
  view_.NotifyObj.Show(ClaimableCount(GoalKind::kAchievement) + ClaimableCount(GoalKind::kQuest));
  AchivementNotification();
  QuestNotification();
}

void Achivements::AchivementNotification() {
  view_.AchivNotifyObj.Show(ClaimableCount(GoalKind::kAchievement));
}

void Achivements::QuestNotification() { view_.QuestNotifyObj1.Show(ClaimableCount(GoalKind::kQuest)); }

void Achivements::DoubleRecivedAchivementMethod(int No) {
  // The number is stored only if the request is accepted, so a refused one leaves the earlier
  // choice alone.
  if (RequestRewardedVideo(VideoPurpose::DBAchivement)) keys::SelectAchivementNoAD.Set(No);
}

void Achivements::DoubleRecivedQuestsMethod(int No) {
  if (RequestRewardedVideo(VideoPurpose::DBQuest)) keys::SelectQuestNoAD.Set(No);
}

void Achivements::Claim(Goal goal) {
  PlayClick();
  Pay(goal, 1);
}

void Achivements::Pay(Goal goal, int factor) {
  // Stops a second press, or a video that ends after the plain reward was taken, from paying
  // again.
  if (!goal.IsClaimable()) return;
  // Set ahead of the redrawing below, since ShowState and the badges read this flag from the
  // store.
  goal.claimed().Set();

  // The goal's number is the index of its card, so both lists in the view must be in goal order.
  const GoalCard& card = (goal.kind == GoalKind::kQuest ? view_.quests : view_.achievements)[goal.number];
  const GoalReward reward = goal.Reward();
  EffectController::Instance->FlyCoinsHome(*card.coins, factor * reward.coins);
  EffectController::Instance->FlyDiamondsHome(*card.diamonds, factor * reward.diamonds);

  card.ShowState();
  card.animator->SetTrigger("Claim");
  NotifyDataTextMethod();
}

}  // namespace carrom
