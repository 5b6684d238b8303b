/*
 * Reads and replaces whole files and lists folders, throwing when a file cannot be read or
 * written.
 */
#include "bake/files.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace bake {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  // On some platforms a folder opens as a stream without an error, hence the second test.
  if (!in || !fs::is_regular_file(file)) throw std::runtime_error("cannot read " + file.string());
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return std::move(bytes).str();
}

void WriteFile(const fs::path& file, std::string_view bytes) {
  fs::create_directories(file.parent_path());
  // The draft lies beside its target, so the rename stays within one file system and never exposes
  // a half-written file.
  const fs::path draft = file.string() + ".part";
  std::ofstream out(draft, std::ios::binary);
  out << bytes;
  // Closing flushes the last bytes, so a full disk is noticed before the old file is replaced.
  out.close();
  if (!out) throw std::runtime_error("cannot write " + file.string());
  fs::rename(draft, file);
}

std::vector<fs::path> FilesBelow(const fs::path& folder) {
  std::vector<fs::path> files;
  if (!fs::is_directory(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  // The iterator promises no order.
  std::ranges::sort(files);
  return files;
}

}  // namespace bake
