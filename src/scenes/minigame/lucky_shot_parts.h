// What the Lucky Shot's panel and its popup on the home screen both show.
#pragma once

#include "shell/ui/kit.h"

namespace carrom {

/// The three rings side by side, each with its prize. About 820 by 100 suits it.
Node& PrizeRow(Node& parent, const Box& box);

/// The game's picture over a `PrizeRow`: 800 by 520, with its top at the top of `parent`.
Node& LuckyShotPoster(Node& parent);

/// A button whose caption is followed by the price of a shot.
Button& PricedButton(Node& parent, std::string name, const Box& box, std::string caption);

}  // namespace carrom
