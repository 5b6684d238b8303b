// The SQLite file behind the store.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/storage/files.h"
#include "engine/storage/store.h"

struct sqlite3;

namespace engine {

/// The file is there, but it is not a sound database of ours.
class DamagedDatabase : public StorageError {
 public:
  using StorageError::StorageError;
};

/// A connection to the table `prefs(key, value)`. Every failure is a `StorageError`.
class Database {
 public:
  enum class Access {
    kWrite,     ///< Makes the file and the table if need be.
    kReadAsIs,  ///< Touches nothing, so it works on a full or read-only disk.
  };

  Database(std::filesystem::path file, Access access);

  Store::Values ReadAll();
  /// Writes all of `values` or none. After a failure the connection is of no further use.
  void Write(const Store::Values& values);
  void Erase(const std::string& key);

 private:
  class Statement;

  void Execute(const char* sql);
  /// Passes a result code on, unless it is a failure.
  int Checked(int result) const;

  std::filesystem::path file_;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace engine
