#pragma once

#include <filesystem>

#include "bake/picture/family.h"

namespace bake {

/// Writes `sheet`, a PNG that shows and names every member of `family` as it was baked into `baked`.
void DrawContactSheet(const Family& family, const std::filesystem::path& baked,
                      const std::filesystem::path& sheet);

}  // namespace bake
