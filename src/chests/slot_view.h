// A chest slot on the home screen.
#pragma once

#include "chests/chest_slots.h"
#include "shell/prelude.h"

namespace carrom {

struct SlotView {
  /// By `SlotState`; all but the empty one are buttons.
  std::array<Handle<Node>, 4> looks;
  /// Likewise, the chest on each.
  std::array<Handle<Image>, 4> AllChestImage;
  Handle<Label> unlock_time;
  Handle<Label> ResetTimeTxt;  ///< The time that is left.
  Handle<Image> progress;

  /// Draws the slot as it is now.
  void Show(int slot) const;
};

}  // namespace carrom
