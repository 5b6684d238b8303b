#include <fmt/format.h>

#include "engine/storage/database.h"

namespace engine {

std::string Database::SoundFirstPage(const std::filesystem::path& file, int page_bytes,
                                     std::size_t least_bytes) {
  {
    // A row as long as the file makes the database at least as long; erased, it leaves its pages behind it,
    // and the header still counts them.
    constexpr char kFiller[] = "filler";
    Database made(file, Access::kWrite, page_bytes);
    // A throw-away file need not wait for the disk.
    made.Execute("PRAGMA synchronous = OFF");
    made.Write({{kFiller, std::string(least_bytes, ' ')}});
    made.Erase(kFiller);
  }
  const std::optional<std::string> contents = ReadIfThere(file);
  std::error_code error;
  std::filesystem::remove(file, error);
  if (!contents || contents->size() < static_cast<std::size_t>(page_bytes))
    throw StorageError(fmt::format("{}: no first page of {} bytes", file.string(), page_bytes));
  return contents->substr(0, static_cast<std::size_t>(page_bytes));
}

}  // namespace engine
