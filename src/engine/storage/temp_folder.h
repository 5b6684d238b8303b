// A throw-away data folder, for tools and tests.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/diagnostics.h"

namespace engine {

/// A new, empty folder that is removed with this object.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "carrom-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) throw FatalError("cannot make a folder like " + pattern);
    path_ = pattern;
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace engine
