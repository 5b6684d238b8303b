/*
 * Builds the chest slots, their popup and the ceremony screen, and the one ChestControll that runs
 * them all. The layouts come first and give views, the controller is made from the views, and only
 * then are the buttons bound to it. Each slot holds a look for every SlotState from the start, so
 * a change of state is a matter of which one is shown.
 */
#include "scenes/home/chests.h"

#include "chests/chest_controll.h"
#include "scenes/home/chest_popup.h"
#include "scenes/home/chest_screen.h"
#include "shell/ui/flourishes.h"

namespace carrom {
namespace {

using enum SlotState;

constexpr Vec2 kSlotSize{240, 260};
// Leaves 20 between slots that are 240 wide.
constexpr float kSlotPitch = 260;
// Shared by all the looks, so that the chest keeps its place when the state changes.
constexpr Box kChestBox = at::Top(0, 62, 234, 215);
constexpr Box kFootBox = at::Bottom(0, -56, 204, 58);

constexpr std::size_t IndexOf(SlotState state) { return static_cast<std::size_t>(state); }

/// The card of one state, with the chest on it.
Node& BuildLook(Node& place, SlotView& view, SlotState state, const std::string& name,
                const std::string& colour) {
  Node& look = kit::CardButton(place, place.name + name, at::Fill()).node();
  // Hidden until its state comes up. The empty look is not, so a new slot starts out as an empty
  // one.
  look.Hide();
  kit::Panel(look, "UI/Card" + colour, at::Fill());
  kit::Panel(look, "UI/CardWindow" + colour, at::Fill(16, 16, 16, 96));
  view.looks[IndexOf(state)] = look;
  view.AllChestImage[IndexOf(state)] = kit::Art(look, "", kChestBox);
  return look;
}

void BuildEmptyLook(Node& place, SlotView& view) {
  // A plain panel and not a button, since there is nothing to open. It has no entry in
  // AllChestImage either.
  Node& look = kit::Panel(place, "UI/SlotEmpty", at::Fill(3, 3, 3, 7));
  kit::Art(look, "Chests/Empty", kChestBox);
  kit::Text(look, "Empty", kFootBox, theme::kBody.Sized(32).Colored(theme::kMist));
  view.looks[IndexOf(kEmpty)] = look;
}

void BuildLockedLook(Node& place, SlotView& view) {
  Node& look = BuildLook(place, view, kLocked, "Locked", "Teal");
  kit::Art(look, "Icons/Lock", at::TopRight(-34, 36, 70, 70));
  view.unlock_time = kit::Text(kit::Panel(look, "UI/Well", kFootBox), "", at::Fill(6, 0, 6, 0), theme::kName);
}

void BuildUnlockingLook(Node& place, SlotView& view) {
  Node& look = BuildLook(place, view, kUnlocking, "Unlocking", "Rare");
  kit::Pulse(kit::Art(look, "Icons/Clock", at::TopRight(-34, 36, 66, 66)).node());
  const kit::BarView bar = kit::Bar(look, kFootBox);
  bar.text->style = theme::kName.Sized(34);
  view.ResetTimeTxt = bar.text;
  view.progress = bar.fill;
}

void BuildReadyLook(Node& place, SlotView& view) {
  Node& look = BuildLook(place, view, kReady, "Ready", "Legendary");
  Node& chest = view.AllChestImage[IndexOf(kReady)]->node();
  // The position and the pivot move down together by 0.4 of the height, which is 86 of 215. The
  // picture stays where it was, but now rocks about a point near its foot instead of its middle.
  chest.box.position.y += chest.box.size.y * 0.4f;
  chest.box.pivot.y += 0.4f;
  kit::Rock(chest);
  kit::Twinkles(look, at::Fill(30, 24, 30, 110), 2);
  Node& plate = kit::Panel(look, "UI/SmallButtonGo", at::Bottom(0, -54, 204, 80));
  kit::Text(plate, "OPEN", at::Fill(14, 4, 14, 20), theme::kName.Sized(38));
  kit::Pulse(plate);
}

SlotView BuildSlot(Node& row, int slot) {
  // Centres the row on 0. With four slots, slot 0 would stand at (0 - 1.5) * 260 = -390. Dividing
  // by a float keeps the half that an even count needs.
  const float x = (static_cast<float>(slot) - (kChestSlotCount - 1) / 2.f) * kSlotPitch;
  Node& place = row.AddChild("Chest" + std::to_string(slot), at::Centre(x, 0, kSlotSize.x, kSlotSize.y));
  SlotView view;
  BuildEmptyLook(place, view);
  BuildLockedLook(place, view);
  BuildUnlockingLook(place, view);
  BuildReadyLook(place, view);
  return view;
}

void BindSlot(const SlotView& view, int slot, ChestControll& chests) {
  const auto button = [&view](SlotState state) -> Button& {
    // Works only for looks made by BuildLook, which are buttons.
    return *view.looks[IndexOf(state)]->Get<Button>();
  };
  button(kLocked).OnClick(chests, &ChestControll::ShowChestPopUp, slot);
  button(kUnlocking).OnClick(chests, &ChestControll::TimeRelatedShowChestPopUp, slot);
  button(kReady).OnClick(chests, &ChestControll::ReadyOpenBtnMethod, slot);
}

}  // namespace

void BuildChests(const HomeLayout& home) {
  ChestControll::SlotViews slots;
  for (int slot = 0; slot < kChestSlotCount; ++slot) slots[slot] = BuildSlot(*home.chest_row, slot);
  const ChestPopupView popup = BuildChestPopup(*home.screen);
  const ChestCeremony::View ceremony = BuildChestScreen(*home.screen);

  // The views are needed again below for the binding, so they must not be moved into the
  // controller.
  auto& chests = home.screen->AddChild("ChestControll").Add<ChestControll>(slots, popup, ceremony);
  for (int slot = 0; slot < kChestSlotCount; ++slot) BindSlot(slots[slot], slot, chests);
  BindChestPopup(popup, chests);
  // The controller is passed as the ceremony too, so the screen and the slots talk to the same
  // object.
  BindChestScreen(ceremony, chests);
}

}  // namespace carrom
