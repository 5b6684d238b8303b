/*
 * Hashes bytes, and keeps a folder's stamps as JSON in a file inside that folder.
 */
#include "bake/stamps.h"

#include <cstdint>

#include <nlohmann/json.hpp>

#include "bake/files.h"

namespace bake {

// The field names serve as JSON keys. A stamp that lacks one makes `get` throw, and then
// LoadStamps drops the whole set.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Stamp, recipe, content)

constexpr const char* kStampFile = ".stamps.json";

std::string Digest(std::string_view bytes) {
  constexpr std::uint64_t kFnvOffset = 0xcbf29ce484222325;
  constexpr std::uint64_t kFnvPrime = 0x100000001b3;
  std::uint64_t hash = kFnvOffset;
  // Unsigned, so that bytes above 127 are not sign-extended into the hash.
  for (const unsigned char byte : bytes) hash = (hash ^ byte) * kFnvPrime;
  return std::to_string(hash);
}

Stamps LoadStamps(const std::filesystem::path& folder) {
  try {
    return nlohmann::json::parse(ReadFile(folder / kStampFile)).get<Stamps>();
  } catch (const std::exception&) {
    return {};  // Everything is baked afresh.
  }
}

void SaveStamps(const std::filesystem::path& folder, const Stamps& stamps) {
  WriteFile(folder / kStampFile, nlohmann::json(stamps).dump(1));
}

}  // namespace bake
