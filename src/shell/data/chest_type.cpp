/*
 * Turns a table id into a view over a run of neighbouring kinds in one static array, so the span
 * stays valid after the call and nothing is allocated.
 */
#include "shell/data/chest_type.h"

#include "shell/data/keys.h"

namespace carrom {

std::span<const ChestType> ChestKindsOfTable(int table_id) {
  using enum ChestType;
  struct Range {
    ChestType least;
    ChestType most;
  };
  // Must keep the enum's order, as its values serve as offsets here.
  static constexpr std::array kKinds{Bronze, Silver, Gold, Platinum, Diamond};
  static constexpr std::array<Range, kTableCount> kByTable{{{Bronze, Bronze},
                                                            {Bronze, Bronze},
                                                            {Bronze, Silver},
                                                            {Bronze, Silver},
                                                            {Gold, Gold},
                                                            {Gold, Gold},
                                                            {Silver, Platinum},
                                                            {Silver, Diamond}}};

  if (table_id < 0 || table_id >= kTableCount) return {};
  const auto [least, most] = kByTable[static_cast<std::size_t>(table_id)];
  // The end is one past `most`: table 6 runs from Silver (1) to Platinum (3), giving Silver, Gold
  // and Platinum.
  return {kKinds.begin() + static_cast<int>(least), kKinds.begin() + static_cast<int>(most) + 1};
}

}  // namespace carrom
