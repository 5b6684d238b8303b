/*
 * Draws a slot by switching on the one look that matches its state, then filling in that look's
 * chest, time and progress.
 */
#include "chests/slot_view.h"

#include "chests/chest_data.h"
#include "chests/time_text.h"

namespace carrom {

void SlotView::Show(int slot) const {
  const SlotState state = chest_slots::StateOf(slot);
  const auto shown = static_cast<std::size_t>(state);
  for (std::size_t look = 0; look < looks.size(); ++look) looks[look]->SetActive(look == shown);
  // An empty slot has no chest to ask about below.
  if (state == SlotState::kEmpty) return;

  const StoredChest chest = chest_slots::ChestIn(slot);
  const int left = chest_slots::SecondsLeft(slot);
  AllChestImage[shown]->picture = WonChest(chest.table_id, chest.kind).closed;
  (state == SlotState::kLocked ? unlock_time : ResetTimeTxt)->text = GetShortStringTime(left);
  // In steps, so that a home screen at rest is not drawn again every second.
  constexpr float kSteps = 50;
  const float done = Clamp01(1 - static_cast<float>(left) / static_cast<float>(GetTime(chest.kind)));
  // With a third of the wait left, 0.667 times 50 is 33.3, which floors to 33 and fills 0.66.
  progress->fill = std::floor(done * kSteps) / kSteps;
}

}  // namespace carrom
