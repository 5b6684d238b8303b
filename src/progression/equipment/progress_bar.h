// The bar that counts pieces or points, on a card or on a panel.
#pragma once

#include "progression/equipment/inventory.h"
#include "shell/ui/kit.h"

namespace carrom {

void ShowProgress(const kit::BarView& bar, Progress progress);

/// Counts `text` evenly from `from` to `to` over `Time` seconds, as "value / EndValue".
Tween TweenNumber(int from, int to, Handle<Label> text, int EndValue, float Time);

/// Fills `bar` and counts its text from `from` held up to `to`.
Tween CountProgress(const kit::BarView& bar, int from, Progress to, float seconds);

}  // namespace carrom
