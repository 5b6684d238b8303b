#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// The bytes of a file. Throws, naming the file, if it cannot be read.
std::string ReadFile(const std::filesystem::path& file);

/// Replaces a file in one step, making its folder if need be. Throws, naming the file, if it cannot.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

/// Every file at any depth below `folder`, in order of name; none if the folder is missing.
std::vector<std::filesystem::path> FilesBelow(const std::filesystem::path& folder);

}  // namespace bake
