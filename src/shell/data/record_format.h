// The records as the text of their save files: one compact JSON object each.
#pragma once

#include <string>
#include <string_view>

#include "shell/data/records.h"

namespace carrom {

std::string ToJson(const PlayerData& record);
std::string ToJson(const DeviceData& record);

/// Replaces `record` with what `text` holds; a missing member gets its default. Returns false, and leaves
/// `record` alone, when the text cannot be parsed or holds an impossible value.
bool FromJson(std::string_view text, PlayerData& record);
bool FromJson(std::string_view text, DeviceData& record);

}  // namespace carrom
