// The records as the text of their save files: one compact JSON object each.
#pragma once

#include <string>
#include <string_view>

#include "engine/storage/store.h"
#include "shell/data/records.h"

namespace carrom {

std::string ToJson(const PlayerData& record);
std::string ToJson(const DeviceData& record);

/// Replaces `record` with what `text` holds, member by member: a missing member leaves its field at the
/// default, and so does one that is mistyped or out of its range, which makes the reading one in part, as an
/// unknown member does, and a break in the text, which costs the members from it on (see
/// "shell/data/salvaged_json.h"). Leaves `record` alone when nothing can be taken: the text begins with no
/// JSON object, or holds none of the record's members.
engine::Store::Reading FromJson(std::string_view text, PlayerData& record);
engine::Store::Reading FromJson(std::string_view text, DeviceData& record);

}  // namespace carrom
