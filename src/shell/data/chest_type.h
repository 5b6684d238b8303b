// The kinds of chest that matches bring.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace carrom {

enum class ChestType { Bronze, Silver, Gold, Platinum, Diamond };

/// By kind: what is stored for a slot, and the last part of the picture's path.
inline constexpr std::array<std::string_view, 5> kChestTypeNames{"Bronze", "Silver", "Gold", "Platinum",
                                                                 "Diamond"};

constexpr std::string_view NameOf(ChestType kind) { return kChestTypeNames[static_cast<std::size_t>(kind)]; }

/// The kinds that a win on that table can bring, all equally likely; none for an id that no table has.
std::span<const ChestType> ChestKindsOfTable(int table_id);

}  // namespace carrom
