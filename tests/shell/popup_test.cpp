/*
 * Drives the confirmation popup and the loading overlay by taps and timed waits, checking what can
 * be tapped at each moment.
 */
#include "shell/scene_names.h"
#include "shell/ui/generic_popup.h"
#include "shell/ui/loading_screen.h"
#include "support/game_test.h"

namespace carrom {
namespace {

class PopupTest : public GameTest {
 protected:
  void Ask() {
    UIGenericPopUp::_Instance->ShowPopUp({.titleText = "Sure?",
                                          .descriptionText = "There is no way back.",
                                          .confirmButton = true,
                                          .cancelButton = true,
                                          .onConfirm = [this] { ++confirmed; }});
    Wait(0.3f);
  }

  // A count and not a flag, so that a callback run twice would show.
  int confirmed = 0;
};

TEST_F(PopupTest, BlocksTheScreenAndActsOnce) {
  Ask();
  EXPECT_FALSE(CanTap("Settings"));
  EXPECT_FALSE(CanTap("Submit"));
  Tap("Confirm");
  EXPECT_FALSE(CanTap("Confirm")) << "it takes no second tap while it closes";
  Wait(0.5f);
  EXPECT_EQ(confirmed, 1);
  EXPECT_TRUE(CanTap("Settings"));
}

TEST_F(PopupTest, StaysWhenOpenedAgainWhileClosing) {
  Ask();
  // Back starts the closing and the second Ask lands within it; the full second afterwards would
  // let a leftover close take the popup away.
  Back();
  Ask();
  Wait(1);
  EXPECT_TRUE(Sees("Sure?"));
  EXPECT_EQ(confirmed, 0);
}

TEST_F(GameTest, TheLoadingOverlayHoldsTheNextSceneBackForASecond) {
  // Old and new scene are both Home, so this handle, which turns false once its node is gone,
  // tells them apart.
  const Handle<Node> old_scene = Scene().Find("Home");
  SceneTransitioner::Transition(scene::kHome);
  Wait(0.9f);
  EXPECT_TRUE(old_scene);
  EXPECT_FALSE(CanTap("Settings"));
  Wait(0.2f);
  EXPECT_FALSE(old_scene);
  EXPECT_TRUE(CanTap("Settings"));
}

}  // namespace
}  // namespace carrom
