// Every button that a scene builds does something when it is pressed.
#include "engine/ui/button.h"
#include "selfplay/match_setup.h"
#include "shell/scene_names.h"
#include "support/game_test.h"

namespace carrom {
namespace {

using testing::IsEmpty;

/// The paths of the buttons below `node`, hidden ones too, that nothing would answer. A button that is
/// switched off takes no touch, so it needs no answer.
void CollectUnbound(const Node& node, const std::string& path, std::vector<std::string>& unbound) {
  const std::string here = path + "/" + node.name;
  if (const Button* button = node.Get<Button>();
      button && button->IsEnabled() && !button->Clicked.HasListeners())
    unbound.push_back(here);
  for (const auto& child : node.children()) CollectUnbound(*child, here, unbound);
}

std::vector<std::string> UnboundButtons() {
  std::vector<std::string> unbound;
  for (const Node* root : {&Scene().world(), &Scene().canvas(), &Scene().kept()})
    CollectUnbound(*root, "", unbound);
  return unbound;
}

using ControlsJourney = GameTest;

TEST_F(ControlsJourney, EveryButtonOfEverySceneIsBound) {
  constexpr double kSettleSeconds = 1;
  Wait(kSettleSeconds);
  EXPECT_THAT(UnboundButtons(), IsEmpty()) << scene::kHome;

  for (const Variant variant : {Variant::kDiscPool, Variant::kCarromGame, Variant::kFreeStyle}) {
    for (const bool two_players : {false, true}) {
      StartMatch(*this, {.variant = variant, .two_players = two_players});
      Wait(kSettleSeconds);
      EXPECT_THAT(UnboundButtons(), IsEmpty())
          << SceneName() << (two_players ? " for two" : " against the computer");
    }
  }
  for (const char* other : {scene::kMatchMaking, scene::kTutorial, scene::kLuckyShot}) {
    Scene().Load(other);
    WaitForScene(other);
    Wait(kSettleSeconds);
    EXPECT_THAT(UnboundButtons(), IsEmpty()) << other;
  }
}

}  // namespace
}  // namespace carrom
