// The SQLite file behind the store.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/storage/files.h"
#include "engine/storage/store.h"

struct sqlite3;

namespace engine {

/// The file is there, but it is not a sound database of ours.
class DamagedDatabase : public StorageError {
 public:
  using StorageError::StorageError;
};

/// The disk failed as a file was read or written: no sign of damage, which a salvage may take other failures
/// for.
class DiskFailure : public StorageError {
 public:
  using StorageError::StorageError;
};

/// Another program holds the file, and did not let go of it in time.
class HeldDatabase : public StorageError {
 public:
  using StorageError::StorageError;
};

/// Where a salvage of `file` keeps its copies of it while it reads them: a folder beside it, removed with
/// them, and to be removed by the next start where a run was ended meanwhile.
std::filesystem::path SalvageFolderOf(const std::filesystem::path& file);

/// A `StorageError` when a rollback journal lies beside `file` that cannot be its own: one of a database that
/// held pages, beside one that keeps a write-ahead log (or whose header is damaged), for which SQLite writes
/// no journal. Opened, the file would have the journal's pages played back over its own.
void RefuseStrayJournal(const std::filesystem::path& file);

/// A connection to the table `prefs(key TEXT PRIMARY KEY, value)`. Every failure is a `StorageError`.
class Database {
 public:
  enum class Access {
    kWrite,     ///< Makes the file and the table if need be.
    kLoad,      ///< As `kWrite`, waiting a few seconds for another program that holds the file.
    kReadAsIs,  ///< Touches nothing, so it works on a full or read-only disk; blind to the write-ahead log.
  };

  /// `page_bytes` is the size of the pages of a new file, 0 for SQLite's own. With `kWrite`, a
  /// `DamagedDatabase` when the file holds bytes but no database, which SQLite would take for a new one, or a
  /// database without the table, to which it would add one.
  Database(std::filesystem::path file, Access access, int page_bytes = 0);

  /// A `DamagedDatabase` when the file is not sound or its table is not of the shape made here; a plain
  /// `StorageError` when some of it could not be read to tell.
  Store::Values ReadAll();
  /// Every row of the table that can still be read, by row number past the pages that cannot, whatever the
  /// table's shape; where one key has several rows, the newest. Where the file reads only in part, the same
  /// of copies of it that begin as a sound database of ours would, whatever its size of page, and the most
  /// that one of them reads, made in `SalvageFolderOf(file)`. A `StorageError` when the disk fails as the
  /// file or those copies are read or made.
  Store::Values Salvage();
  /// Writes all of `values` and erases the rows of the keys `erased`, or does nothing. After a failure the
  /// connection is of no further use.
  void Write(const Store::Values& values, const std::vector<std::string>& erased = {});
  void Erase(const std::string& key);

 private:
  class Statement;

  using Row = std::pair<std::string, Store::Value>;
  /// What a salvage took, and whether it read the table to its end.
  struct Salvaged {
    /// Where a key has several rows, the newest.
    Store::Values Values() const;

    /// By their numbers.
    std::map<std::int64_t, Row> rows;
    /// The numbers of the rows read, whether or not they were taken.
    std::set<std::int64_t> read;
    /// Of a table without row numbers, as read.
    Store::Values unnumbered;
    bool whole = false;
  };

  bool HoldsBytesButNoPages();
  bool LacksOurTable();
  bool HasOurShape();
  /// `Salvage` of the file as it is, in the order of the table and past its damaged pages.
  Salvaged SalvageAsItIs();
  /// The first page of a new database made at `file` as the store makes its own, with pages of `page_bytes`
  /// bytes. Its header counts at least `least_bytes` of pages, so that SQLite reads all the pages that a copy
  /// which begins with it holds. A `StorageError` when it cannot be made.
  static std::string SoundFirstPage(const std::filesystem::path& file, int page_bytes,
                                    std::size_t least_bytes);
  /// The sizes of page with which copies of the file that begin soundly are worth reading after `salvaged`
  /// of the file itself, the one that the file tells of first; none when that one can be trusted and the
  /// table was read to its end.
  std::vector<int> PageSizesToTry(const Salvaged& salvaged);
  /// Puts the salvage of a copy of the file's `contents` in `folder`, begun soundly with pages of one of
  /// `page_sizes`, in place of `best` where it reads more; returns the copy that read the most, if any did
  /// more than `best`.
  std::unique_ptr<Database> SalvageSoundStartedCopies(const std::filesystem::path& folder,
                                                      const std::string& contents,
                                                      const std::vector<int>& page_sizes, Salvaged& best);
  /// Reads on from the row numbered `from`, into `salvaged`, as far as the rows can be read in order; returns
  /// the number of the last row read (or `from`), or nothing when the table was read to its end.
  std::optional<std::int64_t> SalvageFrom(std::int64_t from, Salvaged& salvaged);
  /// Looks up one by one the rows read, those that the key's index knows of, and those between or a little
  /// past the rows read.
  void LookUpRowsOneByOne(Salvaged& salvaged);
  std::vector<std::int64_t> IndexedRows();
  /// The first row number after `broken` from which the table can be read again; nothing when there is none.
  std::optional<std::int64_t> NextReadableRow(std::int64_t broken);
  /// Whether the table can be read from the row numbered `from`, in order, by `rows_from`.
  static bool CanReadFrom(Statement& rows_from, std::int64_t from);
  /// Returns whether it read the table to its end.
  bool ScanAsFarAsItReads(Store::Values& values);
  void Execute(const char* sql);
  /// Passes a result code on, unless it is a failure.
  int Checked(int result) const;

  std::filesystem::path file_;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace engine
