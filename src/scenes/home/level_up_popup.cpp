/*
 * Builds the level-up dialog: a star with the new level, the diamond reward, and two ways to
 * collect it. The nodes are made first, then a celebration clip that animates them, and then the
 * script that receives both in its view. The view also holds the header's level text and
 * experience bar, so the script can reach the home screen behind the dialog.
 */
#include "progression/levels/level_up_script.h"
#include "scenes/home/reward_parts.h"
#include "scenes/home/rewards.h"
#include "shell/ui/flourishes.h"

namespace carrom {
namespace {

/// The clip "In": the star lands with a burst of sparks, and then the reward springs up.
Animator& BuildCelebration(Node& host, Node& star, Node& reward) {
  // The sparks are a sibling of the star in the same box. As its child they would shrink and turn
  // with it.
  Node& sparks = kit::Sparks(*star.parent(), star.box);
  return host.AddChild("Celebration").Add<Animator>().Define("In", [&star, &reward, &sparks] {
    // The start state is set inside the clip, so a replay begins from the same point even after an
    // earlier run has left the nodes at full size.
    sparks.Hide();
    star.SetScale(0);
    star.rotation = -40;
    reward.SetScale(0);
    // The star takes 0.5. The sparks appear at 0.25, while it is still landing, and the reward
    // grows from then until 0.55.
    return tween::Scale(star, 1, 0.5f, Ease::kOutBack)
        .With(tween::Rotate(star, 0, 0.5f, Ease::kOutBack))
        .With(tween::Delay(0.25f)
                  .Then([&sparks] { sparks.Show(); })
                  .Then(tween::Scale(reward, 1, 0.3f, Ease::kOutBack)));
  });
}

}  // namespace

void BuildLevelUp(const HomeLayout& home) {
  const kit::TitledPopup dialog = kit::Dialog(*home.screen, "LevelUp", "Level Up!", {920, 1100});
  Node& paper = dialog.content;
  Halo(paper, at::Top(0, 250, 780, 780));
  Node& star = kit::Art(paper, "Emblems/LevelUp", at::Top(0, 240, 624, 480)).node();
  // The number is a child of the star, so it scales and turns along with it.
  Label& number = kit::Text(star, "", at::Centre(0, 0, 130, 120), theme::kTitle.Sized(100));

  kit::Text(paper, "Your reward", at::Top(0, 530, 600, 50), theme::kBodyInk.Sized(40));
  Node& reward = kit::Panel(paper, "UI/PaperWell", at::Top(0, 660, 440, 180));
  Node& diamonds = kit::Art(reward, "Heaps/Diamonds1", at::Centre(-90, -6, 216, 180)).node();
  Label& amount = kit::Text(reward, "", at::Centre(100, 0, 180, 110), theme::kTitle.Sized(96));

  const ClaimButtons buttons = BuildClaimButtons(paper, "CollectLevel", "Collect");
  kit::Confetti(dialog.popup.root()).Show();
  Spotlight(home.diamonds, dialog.popup);

  Node& host = dialog.popup.node();
  auto& script = host.Add<LevelUpScript>(LevelUpScript::View{.LevelUpCanvas = dialog.popup,
                                                             .BgAnim = BuildCelebration(host, star, reward),
                                                             .LevelNotxt = number,
                                                             .LevelCointxt = amount,
                                                             .StartPositionCoinAnim = diamonds,
                                                             .Collect = buttons.plain,
                                                             .Collect2x = buttons.doubled,
                                                             .HomeScreenLevelTxt = home.level,
                                                             .HomeScreenXpFillValue = home.experience.fill});
  buttons.plain.OnClick(script, &LevelUpScript::CollectMethod);
  buttons.doubled.OnClick(script, &LevelUpScript::DoubleCollectLevelupCoinMethod);
  // Closing the dialog by other means goes through the script as well, so it can finish its own
  // work; the script must therefore exist before this is set.
  dialog.popup.dismiss = [&script] { script.CloseCanvas(); };
}

}  // namespace carrom
