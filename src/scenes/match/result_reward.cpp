/*
 * Fills the spot on the result panel where the heap of coins gives way to a chest or to words.
 * Against the computer the heap lies there first, and the animator's two clips then bring on the
 * chest or the notice that the slots are full. With two players at one device the whole spot is
 * hidden and a line of praise takes its place.
 */
#include "scenes/match/result_reward.h"

#include "match/controller/game_manager.h"
#include "scenes/table_furniture.h"
#include "shell/ui/flourishes.h"

namespace carrom {
namespace {

/// The heap that runs out as its coins fly off. Returns its figure.
Label& AddPrize(Node& place) {
  Node& prize = place.AddChild("Prize");
  kit::Art(prize, "Heaps/Coins3", at::Centre(0, -10, 380, 316));
  // The wait equals the time for which the coins fly, so the heap shrinks just when the last have
  // left. It is gone at 2.3 + 0.25 = 2.55 seconds.
  prize.Add<PlayWhileShown>([&prize] {
    return tween::Delay(kPrizeFlowSeconds).Then(tween::Scale(prize, 0, 0.25f, Ease::kInBack)).Then([&prize] {
      prize.Hide();
    });
  });
  return kit::Text(kit::Panel(prize, "UI/PanelDark", at::Centre(0, 176, 400, 124)), "",
                   at::Fill(24, 2, 24, 22), theme::kTitle.Colored(theme::kReward));
}

Tween DropChest(Node& shine, Node& chest, Node& sparks, Node& caption) {
  // The resting place is read as the clip starts, so the chest must be lying there and not be in
  // mid-fall.
  const Vec2 rest = chest.position();
  shine.Show();
  shine.SetScale(0);
  chest.SetPosition(rest - Vec2{0, 260});
  // The caption comes after 0.8 + 0.2 + 0.08 + 0.3 + 0.5 = 1.88 seconds, and the chest's last hop
  // ends at 2.2.
  return tween::Scale(shine, 1, 0.8f, Ease::kOutCubic)
      .Then([&chest] { chest.Show(); })
      .Then(tween::Move(chest, rest, 0.2f, Ease::kInQuad))
      .Then([&sparks] { sparks.Show(); })
      .Then(tween::Scale(chest, Vec2{1.15f, 0.85f}, 0.08f))
      .Then(tween::Scale(chest, 1, 0.3f, Ease::kOutBack))
      .Then(tween::Delay(0.5f))
      .Then([&caption] { caption.Show(); })
      .Then(tween::Move(chest, rest - Vec2{0, 50}, 0.16f))
      .Then(tween::Move(chest, rest, 0.16f, Ease::kInQuad));
}

/// A picture over a line of text, which pop up in the prize's place.
Node& AddRemark(Node& place, std::string_view picture, Vec2 size, std::string text, float delay = 0) {
  Node& remark = place.AddChild("Remark");
  kit::Art(remark, picture, at::Centre(0, -30, size.x, size.y));
  kit::Text(remark, std::move(text), at::Centre(0, 196, 900, 64), theme::kButton);
  kit::PopIn(remark, delay);
  return remark;
}

}  // namespace

ResultReward BuildResultReward(Node& column, Node& defeat) {
  // A box without size: it serves as a point from which the children are placed.
  const Box box = at::Centre(kPrizePlace.x, kPrizePlace.y, 0, 0);
  Node& place = column.AddChild("Reward", box);
  if (Match().IsAgainstComputer()) {
    // The words wait until 2.3 + 0.3 = 2.6 seconds, just after the heap has gone. They hang on
    // `defeat`, so a win does not show them.
    AddRemark(defeat.AddChild("Comfort", box), "MarbleImages/marble83_83/Group0", {260, 260},
              "Better luck next time!", kPrizeFlowSeconds + 0.3f);
  } else {
    place.Hide();
    AddRemark(column.AddChild("Praise", box), "MarbleImages/marble83_83/Group0", {260, 260},
              "Well played, both of you!", 0.5f);
  }

  Node& shine = AddShine(place, at::Centre(0, 20, 640, 640), theme::kReward);
  Image& chest = kit::Art(place, "", at::Centre(0, -40, 434, 399));
  Node& sparks = kit::Sparks(place, at::Centre(0, 20, 0, 0));
  Node& stored = AddRemark(place, "", {}, "A chest is waiting in your slots!");
  Node& full = AddRemark(place, "Chests/Empty", {434, 399}, "All chest slots are full");
  kit::Rock(kit::Panel(full, "Icons/Lock", at::Centre(0, 30, 150, 150)));
  // These stay out of sight until one of the clips below shows them; otherwise they would lie over
  // the heap.
  for (Node* later : {&shine, &chest.node(), &stored, &full}) later->Hide();

  // The clips are played long after this function returns. The names they capture are references
  // to nodes and to the chest's image, which must live as long as the animator.
  return {
      AddPrize(place), chest,
      place.Add<Animator>()
          .Define("ResultCoinAnimationAlpha", [&] { return DropChest(shine, chest.node(), sparks, stored); })
          .Define("ChestSlotFull", [&full] { return tween::Call([&full] { full.Show(); }); })};
}

}  // namespace carrom
