/*
 * Plays tweens on a node through its animator and checks positions, opacity and callbacks after
 * set times. Steps joined by Then run one after another, and With runs beside the latest step.
 */
#include "engine/motion/animator.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class MotionTest : public EngineTest {
 protected:
  Node& node = Scene().canvas().AddChild("Moved");
  Animator& animator = node.Add<Animator>();
};

TEST_F(MotionTest, EachStepSetsOutFromWhereTheLastOneEnded) {
  int calls = 0;
  animator.Play(tween::Move(node, {100, 0}, 1, Ease::kLinear)
                    .Then(tween::Move(node, {100, 50}, 1, Ease::kLinear))
                    .With(tween::Fade(node, 0, 0.5f))
                    .Then([&] { ++calls; }));
  RunFor(1.5f);
  // Halfway through the second move. Had that move set out from the node's place when the clip was
  // built, x would be 50 here.
  EXPECT_LT(Distance(node.position(), {100, 25}), 0.01);
  EXPECT_EQ(node.opacity, 0);
  EXPECT_EQ(calls, 0);
  RunFor(1);
  EXPECT_EQ(node.position(), (Vec2{100, 50}));
  EXPECT_EQ(calls, 1);
}

TEST_F(MotionTest, ALoopKeepsItsPaceAndOutlivesItsTarget) {
  int rounds = 0;
  Node& target = Scene().canvas().AddChild("Target");
  animator.Play(tween::Scale(target, 2, 0.11f).Then([&] { ++rounds; }).Looped());
  target.Destroy();
  // 11.05 / 0.11 is 100.45, so 100 rounds are complete. A loop that dropped the time left over in
  // each last frame would fall behind: at 60 frames a second a round would take 7 frames, giving
  // 94.
  RunFor(11.05f);
  EXPECT_EQ(rounds, 100);
}

TEST_F(MotionTest, AnAnimatorPlaysOneClipAtATime) {
  animator.Define("In", [&] { return tween::Move(node, {100, 0}, 1); });
  animator.DefineFlag(
      "Check", [&] { return tween::Fade(node, 0, 0.2f); }, [&] { return tween::Fade(node, 1, 0.2f); });
  animator.SetTrigger("In");
  animator.SetFlag("Check", false);
  RunFor(0.5f);
  const Vec2 halfway = node.position();
  EXPECT_GT(halfway.x, 0) << "a flag that does not change plays nothing";

  animator.SetFlag("Check", true);
  RunFor(1);
  // The fade took the place of the move, which stops where it was and does not go on afterwards.
  EXPECT_EQ(node.position(), halfway);
  EXPECT_EQ(node.opacity, 0);
}

}  // namespace
}  // namespace engine
