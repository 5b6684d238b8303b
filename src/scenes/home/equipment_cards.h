// The look of equipment that its own screen and the chest screen share.
#pragma once

#include "progression/equipment/item_card.h"
#include "progression/equipment/power_panel.h"

namespace carrom {

/// The size that a card of `kind` is laid out for; scale its node for any other.
constexpr Vec2 ItemCardSize(ItemKind kind) { return {336, kind == ItemKind::kStriker ? 540.f : 450.f}; }

/// Makes `host`, which has the size above or is taller, the card of `item`; it is blank until it is drawn. A
/// striker's upgrade button is named like `host`, followed by "Upgrade".
ItemCard& BuildItemCard(Node& host, Item item);

/// Makes `host`, 130 high and from 700 wide, a panel for the power in progress.
PowerPanel& BuildPowerPanel(Node& host);

}  // namespace carrom
