#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace bake {

/// A short digest of `bytes`, the same on every machine.
std::string Digest(std::string_view bytes);

/// What is known of one baked file. Both digests are empty while it is unfinished.
struct Stamp {
  std::string recipe;   ///< Digest of what it was made from.
  std::string content;  ///< Digest of its bytes.

  bool operator==(const Stamp&) const = default;
};

/// The stamps of an output folder, by file. They live inside it, so the folder can be copied between builds.
using Stamps = std::map<std::string, Stamp>;

/// The stamps kept in `folder`; none if they are missing or damaged.
Stamps LoadStamps(const std::filesystem::path& folder);
void SaveStamps(const std::filesystem::path& folder, const Stamps& stamps);

}  // namespace bake
