// The SQLite file behind the store.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <set>

#include "engine/storage/files.h"
#include "engine/storage/store.h"

struct sqlite3;

namespace engine {

/// The file is there, but it is not a sound database of ours.
class DamagedDatabase : public StorageError {
 public:
  using StorageError::StorageError;
};

/// A connection to the table `prefs(key TEXT PRIMARY KEY, value)`. Every failure is a `StorageError`.
class Database {
 public:
  enum class Access {
    kWrite,     ///< Makes the file and the table if need be.
    kReadAsIs,  ///< Touches nothing, so it works on a full or read-only disk.
  };

  Database(std::filesystem::path file, Access access);

  /// A `DamagedDatabase` when the file is not sound or its table is not of the shape made here.
  Store::Values ReadAll();
  /// Every row of the table that can still be read, by row number past the pages that cannot, whatever the
  /// table's shape; where one key has several rows, the newest. Never throws.
  Store::Values Salvage();
  /// Writes all of `values` or none. After a failure the connection is of no further use.
  void Write(const Store::Values& values);
  void Erase(const std::string& key);

 private:
  class Statement;

  bool HasOurShape();
  /// Reads on from the row numbered `from`, into `values`, as far as the rows can be read in order, and notes
  /// their numbers in `read`; returns the number of the last row read (or `from`), or nothing when the table
  /// was read to its end.
  std::optional<std::int64_t> SalvageFrom(std::int64_t from, Store::Values& values,
                                          std::set<std::int64_t>& read);
  /// Looks up one by one the rows that the key's index knows of and that are not in `read`.
  void LookUpIndexedRows(const std::set<std::int64_t>& read, Store::Values& values);
  /// The first row number after `broken` from which the table can be read again; nothing when there is none.
  std::optional<std::int64_t> NextReadableRow(std::int64_t broken);
  /// Whether the table can be read from the row numbered `from`, in order.
  bool CanReadFrom(std::int64_t from);
  void ScanAsFarAsItReads(Store::Values& values);
  void Execute(const char* sql);
  /// Passes a result code on, unless it is a failure.
  int Checked(int result) const;

  std::filesystem::path file_;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace engine
