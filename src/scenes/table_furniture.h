// What the screens before and after a match have in common.
#pragma once

#include "shell/ui/kit.h"

namespace carrom {

/// The bar across the top: the selected table, the variant and the player's coins.
struct TableHeader {
  Handle<Image> emblem;
  Handle<Label> variant;
  kit::AmountView coins;
};
TableHeader BuildTableHeader(Node& screen);

/// The room between that bar and the banner at its least, 1080 by 1630, in the middle of what there is.
Node& AddColumn(Node& screen);

/// Turning rays over a glow, which light up a dark ground.
Node& AddShine(Node& parent, const Box& box, Color tint);

/// Coins that fly one after another from the middle of `parent` plus `from` to its middle plus `to`, for
/// about `seconds` after they are shown. Hidden at first.
Node& AddCoinStream(Node& parent, Vec2 from, Vec2 to, float seconds);

}  // namespace carrom
