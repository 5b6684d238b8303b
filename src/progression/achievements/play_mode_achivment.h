// The banner that tells of an achievement or a quest the moment it is met.
#pragma once

#include "progression/achievements/goals.h"
#include "shell/prelude.h"

namespace carrom {

/// Shows each goal's banner once in the player's life, and grants nothing. Call a goal's check right after
/// changing its counter; in a scene without the banner a check does nothing.
class PlayModeAchivment final : public Component {
 public:
  // Set by the first banner to be created; a later one leaves it as it is. Check tests it before
  // it looks at the goal.
  static inline Handle<PlayModeAchivment> Instance;
  // The time between showing the banner and the call that hides it.
  static constexpr float kShownSeconds = 6;

  struct View {
    Handle<Node> AchivmentObject;
    Handle<Label> AchivUnlock;  ///< The heading.
    Handle<Label> AchivTitle;
    Handle<Image> emblem;
  };

  explicit PlayModeAchivment(View view) : view_(std::move(view)) {}

  // Being static, it can be called without knowing whether the scene has a banner. A goal met
  // while there is none is not marked as announced, so a later check in a scene with a banner
  // still shows it.
  static void Check(Goal goal);

  // One entry for each achievement, 0 to 23. The number in the name and the number passed must
  // agree, and the compiler does not check that: Achiv5Method must pass 5.
  static void Achiv0Method() { Check({GoalKind::kAchievement, 0}); }
  static void Achiv1Method() { Check({GoalKind::kAchievement, 1}); }
  static void Achiv2Method() { Check({GoalKind::kAchievement, 2}); }
  static void Achiv3Method() { Check({GoalKind::kAchievement, 3}); }
  static void Achiv4Method() { Check({GoalKind::kAchievement, 4}); }
  static void Achiv5Method() { Check({GoalKind::kAchievement, 5}); }
  static void Achiv6Method() { Check({GoalKind::kAchievement, 6}); }
  static void Achiv7Method() { Check({GoalKind::kAchievement, 7}); }
  static void Achiv8Method() { Check({GoalKind::kAchievement, 8}); }
  static void Achiv9Method() { Check({GoalKind::kAchievement, 9}); }
  static void Achiv10Method() { Check({GoalKind::kAchievement, 10}); }
  static void Achiv11Method() { Check({GoalKind::kAchievement, 11}); }
  static void Achiv12Method() { Check({GoalKind::kAchievement, 12}); }
  static void Achiv13Method() { Check({GoalKind::kAchievement, 13}); }
  static void Achiv14Method() { Check({GoalKind::kAchievement, 14}); }
  static void Achiv15Method() { Check({GoalKind::kAchievement, 15}); }
  static void Achiv16Method() { Check({GoalKind::kAchievement, 16}); }
  static void Achiv17Method() { Check({GoalKind::kAchievement, 17}); }
  static void Achiv18Method() { Check({GoalKind::kAchievement, 18}); }
  static void Achiv19Method() { Check({GoalKind::kAchievement, 19}); }
  static void Achiv20Method() { Check({GoalKind::kAchievement, 20}); }
  static void Achiv21Method() { Check({GoalKind::kAchievement, 21}); }
  static void Achiv22Method() { Check({GoalKind::kAchievement, 22}); }
  static void Achiv23Method() { Check({GoalKind::kAchievement, 23}); }

  // The same for quests 0 to 7. The kind passed here also gives the banner its other heading.
  static void Quest0Method() { Check({GoalKind::kQuest, 0}); }
  static void Quest1Method() { Check({GoalKind::kQuest, 1}); }
  static void Quest2Method() { Check({GoalKind::kQuest, 2}); }
  static void Quest3Method() { Check({GoalKind::kQuest, 3}); }
  static void Quest4Method() { Check({GoalKind::kQuest, 4}); }
  static void Quest5Method() { Check({GoalKind::kQuest, 5}); }
  // Number 6 is kAllQuestsQuest, which hangs on the other quests, so check it after their state
  // has changed.
  static void Quest6Method() { Check({GoalKind::kQuest, 6}); }
  static void Quest7Method() { Check({GoalKind::kQuest, 7}); }

 private:
  void OnCreate() override;
  // Does not test the goal again, so it must be reached through Check.
  void Announce(Goal goal);
  // Run by the timer that Announce starts. It hides the node only; the goal's flag stays set.
  void CloseAchivObject() { view_.AchivmentObject->Hide(); }

  View view_;
};

}  // namespace carrom
