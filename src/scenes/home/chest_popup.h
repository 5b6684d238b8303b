// The layout of the popup that a chest in a slot opens.
#pragma once

#include "chests/chest_controll.h"

namespace carrom {

ChestPopupView BuildChestPopup(Node& screen);
void BindChestPopup(const ChestPopupView& view, ChestControll& chests);

}  // namespace carrom
