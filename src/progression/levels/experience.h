// Experience, which is measured in levels.
#pragma once

#include "match/table/level_data.h"

namespace carrom {

void GainExperience(float levels);
/// Adds what an event is worth: `GainExperience(&LevelAllData::Spin)`.
void GainExperience(float LevelAllData::*event);

}  // namespace carrom
