#pragma once

#include <filesystem>

#include "bake/oven.h"

namespace bake {

/// Bakes everything in `sources` (the assets folder) into `output`.
/// Throws, naming the file, if a source cannot be understood; a job that fails is in the report's errors.
Report BakeAssets(const std::filesystem::path& sources, const std::filesystem::path& output);

}  // namespace bake
