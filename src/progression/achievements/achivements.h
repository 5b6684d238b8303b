// The home screen's achievements and daily quests.
#pragma once

#include <vector>

#include "progression/achievements/goal_card.h"

namespace carrom {

/// Judges the goals by their counters, shows them on cards and pays each reward once: an achievement's for
/// ever, a quest's for the day.
class Achivements final : public Component {
 public:
  static inline Handle<Achivements> Instance;

  struct View {
    std::vector<GoalCard> achievements;
    std::vector<GoalCard> quests;
    kit::BadgeView NotifyObj;  ///< Counts what waits in both lists.
    kit::BadgeView AchivNotifyObj;
    kit::BadgeView QuestNotifyObj1;
  };

  explicit Achivements(View view) : view_(std::move(view)) {}

  /// Call it after changing any counter: judges every goal, then redraws the cards and the badges.
  /// Away from the home screen it does nothing.
  static void Refresh();
  /// A new day: the quests start again.
  void ResetAllQuests();

  // The steps of a refresh.
  /// Marks the achievements that are met as reached; each gives experience the first time.
  void AllAchivementsUsed();
  void AllQuestsUsed();
  void startcallmethod();
  void startQuestsCall();
  void NotifyDataTextMethod();
  void AchivementNotification();
  void QuestNotification();

  // The buttons of card `No`.
  void RecivedAchivementMethod(int No) { Claim({GoalKind::kAchievement, No}); }
  void RecivedQuestsMethod(int No) { Claim({GoalKind::kQuest, No}); }
  void DoubleRecivedAchivementMethod(int No);
  void DoubleRecivedQuestsMethod(int No);

 private:
  void OnCreate() override;
  void OnStart() override { Refresh(); }
  void OnUpdate() override;

  void AddAchivementVideoMethod() { Achiv = true; }
  void AddQuestVideoMethod() { Quest = true; }
  void VDCRecivedAchivementMethod(int No) { Pay({GoalKind::kAchievement, No}, 2); }
  void VDCRecivedQuestsMethod(int No) { Pay({GoalKind::kQuest, No}, 2); }

  void Claim(Goal goal);
  /// Pays `factor` times the reward, if it is waiting.
  void Pay(Goal goal, int factor);

  View view_;
  // A video has earned a doubled reward, which the next frame pays.
  bool Achiv = false;
  bool Quest = false;
};

}  // namespace carrom
