#pragma once

#include <filesystem>

#include "bake/job.h"

namespace bake {

/// Adds a job that makes `sounds/<name>.wav` for every recipe in `folder`/recipes.
/// Throws, naming the file and the sound, if a recipe cannot be understood.
void AddSoundJobs(const std::filesystem::path& folder, Jobs& jobs);

}  // namespace bake
