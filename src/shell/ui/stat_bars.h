// Force, Aim and Time as three rows of twelve pips.
#pragma once

#include <optional>

#include "shell/data/item_stats.h"
#include "shell/ui/kit.h"

namespace carrom::kit {

struct StatBarsView {
  /// Each layer reaches at least as far as the one in front of it.
  struct Row {
    Handle<Image> preview;
    Handle<Image> with_power;
    Handle<Image> striker;
    Handle<Label> total;
  };

  Handle<Node> root;
  std::array<Row, kStatCount> rows;

  /// Shows a striker's pips in gold, what a power adds in violet, and in green the one that an upgrade would
  /// add.
  void Show(const Stats& striker, const Stats& power = {}, std::optional<Stat> upgrade = {}) const;
};

/// Three rows that share the height of `box`, for a dark ground. From 480 wide they are named as well as
/// pictured.
StatBarsView StatBars(Node& parent, const Box& box);

}  // namespace carrom::kit
