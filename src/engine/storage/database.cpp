#include "engine/storage/database.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <set>
#include <vector>

#include <fmt/format.h>
#include <sqlite3.h>

#include "engine/core/diagnostics.h"
#include "engine/core/system_limits.h"
#include "engine/storage/sound_start.h"

namespace engine {
namespace {

/// The low byte of a result code: the kind of result, which the rest of it tells more precisely.
constexpr int kPrimaryCode = 0xff;

constexpr std::int64_t kFirstRow = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kLastRow = std::numeric_limits<std::int64_t>::max();

/// The rows from a row number on, in the order of their numbers, which is the order in which they were
/// written.
constexpr char kRowsFrom[] = "SELECT rowid, key, value FROM prefs WHERE rowid >= ? ORDER BY rowid";

/// `row` + `gap`, unless that lies beyond the last row number.
std::optional<std::int64_t> Beyond(std::int64_t row, std::uint64_t gap) {
  const std::uint64_t room = static_cast<std::uint64_t>(kLastRow) - static_cast<std::uint64_t>(row);
  if (gap > room) return std::nullopt;
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(row) + gap);
}

std::string UriOf(const std::filesystem::path& file, std::string_view query) {
  std::string uri = "file://";
  for (const char letter : std::filesystem::absolute(file).string()) {
    const bool reserved = letter == '%' || letter == '?' || letter == '#';
    uri += reserved ? fmt::format("%{:02X}", static_cast<int>(letter)) : std::string(1, letter);
  }
  return uri.append(query);
}

/// How many row numbers a salvage looks up one by one, at most, past the index: under a second's work.
constexpr std::uint64_t kMostLookUps = std::uint64_t{1} << 20;
/// How far past the last row read a salvage looks for more: rows of a few pages.
constexpr std::uint64_t kLookUpsPastTheLast = 4096;

/// The ranges of row numbers from 1 on, first and last, that lie between those of `read` or a little past
/// the last of them, the narrowest first.
std::vector<std::pair<std::int64_t, std::int64_t>> UnreadRanges(const std::set<std::int64_t>& read) {
  std::vector<std::pair<std::int64_t, std::int64_t>> ranges;
  std::int64_t previous = 0;
  for (const std::int64_t number : read) {
    if (number > previous + 1) ranges.emplace_back(previous + 1, number - 1);
    previous = std::max(previous, number);
  }
  if (previous < kLastRow)
    ranges.emplace_back(previous + 1, Beyond(previous, kLookUpsPastTheLast).value_or(kLastRow));
  std::ranges::sort(ranges, {}, [](const auto& range) {
    return static_cast<std::uint64_t>(range.second) - static_cast<std::uint64_t>(range.first);
  });
  return ranges;
}

/// Writes a throw-away file, with no care for crashes.
void WriteCopy(const std::filesystem::path& file, const std::string& contents) {
  std::ofstream stream(file, std::ios::binary | std::ios::trunc);
  stream << contents;
  if (!stream.flush())
    throw DiskFailure(fmt::format("cannot write {}: {}", file.string(), std::strerror(errno)));
}

/// Whether a failure tells of a file that was read and found wrong. The statements are fixed, so a plain
/// error means that the file has other tables than ours.
bool IsDamage(int result) {
  const int primary = result & kPrimaryCode;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_ERROR;
}

/// Whether a failure is the disk's, which may read the same file whole at another time.
bool IsFailureOfTheDisk(int result) {
  const int primary = result & kPrimaryCode;
  return primary == SQLITE_IOERR || primary == SQLITE_CANTOPEN || primary == SQLITE_NOLFS ||
         primary == SQLITE_FULL;
}

/// Runs `look`, a look into a damaged file; whether damage stopped it. A failure of the disk, or a limit of
/// the system, is no sign of damage and goes on up: the same file may read whole at another time.
template <typename Look>
bool StoppedByDamage(Look look) {
  try {
    look();
    return false;
  } catch (const DiskFailure&) {
    throw;
  } catch (const FilesLimitReached&) {
    throw;
  } catch (const StorageError&) {
    return true;
  }
}

/// How long a start waits for another program to let go of the file: a backup's look at it, or a tool's
/// transaction.
constexpr int kMillisecondsToWaitForOthers = 5000;

/// The integrity check tells of a page that it could not read among its findings, with the code of the
/// failure; only a page that was read and found wrong is damage.
bool TellsOfAFailedRead(const std::string& finding) {
  constexpr std::string_view kCode = "error code=";
  const auto at = finding.find(kCode);
  if (at == std::string::npos) return false;
  return (std::atoi(finding.c_str() + at + kCode.size()) & kPrimaryCode) != SQLITE_CORRUPT;
}

/// What begins a rollback journal that SQLite plays back, and the size of that journal's header.
constexpr std::string_view kJournalMagic = "\xd9\xd5\x05\xf9\x20\xa1\x63\xd7";
constexpr std::size_t kJournalHeaderBytes = 28;
/// Where the journal's header tells how many pages its database held before the transaction.
constexpr std::size_t kJournalPagesAt = 16;
/// Where a database's header tells how it is written and read: 1 with a rollback journal, which only a
/// database that another program has turned from a write-ahead log keeps.
constexpr std::size_t kWriteVersionAt = 18;
constexpr std::size_t kReadVersionAt = 19;
constexpr char kWithRollbackJournal = 1;

/// The first `bytes` of `file`, or fewer where it is shorter; nothing when it is not there.
std::optional<std::string> FirstBytesIfThere(const std::filesystem::path& file, std::size_t bytes) {
  if (!IsThere(file)) return std::nullopt;
  std::ifstream stream(file, std::ios::binary);
  std::string contents(bytes, '\0');
  stream.read(contents.data(), static_cast<std::streamsize>(bytes));
  if (!stream.is_open() || stream.bad())
    throw StorageError(fmt::format("cannot read {}: {}", file.string(), std::strerror(errno)));
  contents.resize(static_cast<std::size_t>(stream.gcount()));
  return contents;
}

/// The four bytes at `at`, most significant first, as SQLite writes its numbers; 0 past the end.
std::uint32_t BigEndianAt(const std::string& bytes, std::size_t at) {
  std::uint32_t number = 0;
  for (std::size_t i = at; i < at + 4 && i < bytes.size(); ++i)
    number = (number << 8) | static_cast<unsigned char>(bytes[i]);
  return number;
}

/// The salvage's folder, made afresh, and removed with all it holds when this goes.
class SalvageFolder {
 public:
  /// A `DiskFailure` when it cannot be made.
  explicit SalvageFolder(std::filesystem::path path) : path_(std::move(path)) {
    std::error_code error;
    std::filesystem::remove_all(path_, error);
    if (!error) std::filesystem::create_directory(path_, error);
    if (error) throw DiskFailure(fmt::format("cannot make {}: {}", path_.string(), error.message()));
  }
  SalvageFolder(const SalvageFolder&) = delete;
  SalvageFolder& operator=(const SalvageFolder&) = delete;
  ~SalvageFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

/// `contents` with its first `bytes` in the place of those of `start`.
std::string Restarted(std::string contents, const std::string& start, std::size_t bytes) {
  return contents.replace(0, std::min(bytes, contents.size()), start, 0, bytes);
}

}  // namespace

std::filesystem::path SalvageFolderOf(const std::filesystem::path& file) {
  return file.string() + ".salvage";
}

void RefuseStrayJournal(const std::filesystem::path& file) {
  const std::filesystem::path journal = file.string() + "-journal";
  const std::optional<std::string> journal_start = FirstBytesIfThere(journal, kJournalHeaderBytes);
  if (!journal_start || !journal_start->starts_with(kJournalMagic)) return;
  if (BigEndianAt(*journal_start, kJournalPagesAt) == 0) return;  // Of a new database, which it empties.
  // An empty file is a new database, over which SQLite plays back nothing.
  const std::optional<std::string> header = FirstBytesIfThere(file, kReadVersionAt + 1);
  if (!header || header->empty()) return;
  if (header->size() > kReadVersionAt && (*header)[kWriteVersionAt] == kWithRollbackJournal &&
      (*header)[kReadVersionAt] == kWithRollbackJournal)
    return;
  throw StorageError(
      fmt::format("{} is a rollback journal that {} cannot have left, since it keeps a "
                  "write-ahead log; played back, it would write another file's pages over it",
                  journal.string(), file.filename().string()));
}

class Database::Statement {
 public:
  Statement(const Database& database, const char* sql) : database_(database) {
    sqlite3_stmt* prepared = nullptr;
    database_.Checked(sqlite3_prepare_v2(database_.connection_.get(), sql, -1, &prepared, nullptr));
    statement_.reset(prepared);
  }

  /// Returns whether there is a row to read; when there is none, or it failed, the statement is ready to run
  /// again.
  bool Step() {
    const int result = sqlite3_step(statement_.get());
    if (result != SQLITE_ROW) sqlite3_reset(statement_.get());
    return database_.Checked(result) == SQLITE_ROW;
  }
  enum class Outcome { kRow, kEnd, kFailure };
  /// As `Step`, where damage costs no exception: for the many looks into a damaged file. A failure of the
  /// disk is a `StorageError` still.
  Outcome TryStep() {
    const int result = sqlite3_step(statement_.get());
    if (result == SQLITE_ROW) return Outcome::kRow;
    sqlite3_reset(statement_.get());
    if (result == SQLITE_DONE) return Outcome::kEnd;
    if (IsFailureOfTheDisk(result)) database_.Checked(result);
    return Outcome::kFailure;
  }
  /// Makes the statement ready to run again after a row.
  void Reset() { sqlite3_reset(statement_.get()); }

  void Bind(int place, std::int64_t whole) {
    database_.Checked(sqlite3_bind_int64(statement_.get(), place, whole));
  }
  void Bind(int place, double real) { database_.Checked(sqlite3_bind_double(statement_.get(), place, real)); }
  void Bind(int place, const std::string& text) {
    database_.Checked(
        sqlite3_bind_text64(statement_.get(), place, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
  }

  std::int64_t Int(int column) const { return sqlite3_column_int64(statement_.get(), column); }

  std::string Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_.get(), column));
    return text != nullptr ? text : "";
  }

  /// Nothing for a type that the store never writes.
  std::optional<Store::Value> Value(int column) const {
    switch (sqlite3_column_type(statement_.get(), column)) {
      case SQLITE_INTEGER:
        return std::int64_t{sqlite3_column_int64(statement_.get(), column)};
      case SQLITE_FLOAT:
        return sqlite3_column_double(statement_.get(), column);
      case SQLITE_TEXT:
        return Text(column);
      default:
        return std::nullopt;
    }
  }

  /// Takes the key in column 1 and its value in column 2 into `values`, over an older row of the key, unless
  /// the key is no text or the value of no type that the store writes.
  void AddRowTo(Store::Values& values) const {
    auto value = Value(2);
    if (sqlite3_column_type(statement_.get(), 1) == SQLITE_TEXT && value) {
      values.insert_or_assign(Text(1), *std::move(value));
    }
  }
  /// The same, by the row's number in column 0, which is noted as read.
  void AddRowTo(Salvaged& salvaged) const {
    salvaged.read.insert(Int(0));
    auto value = Value(2);
    if (sqlite3_column_type(statement_.get(), 1) == SQLITE_TEXT && value) {
      salvaged.rows.insert_or_assign(Int(0), Row{Text(1), *std::move(value)});
    }
  }

 private:
  const Database& database_;
  std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement_{nullptr, sqlite3_finalize};
};

Database::Database(std::filesystem::path file, Access access, int page_bytes)
    : file_(std::move(file)), connection_(nullptr, sqlite3_close) {
  const std::string uri = UriOf(file_, access == Access::kReadAsIs ? "?mode=ro&immutable=1" : "?mode=rwc");
  sqlite3* opened = nullptr;
  const int result = sqlite3_open_v2(uri.c_str(), &opened,
                                     SQLITE_OPEN_URI | SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  connection_.reset(opened);
  Checked(result);
  if (access == Access::kLoad) sqlite3_busy_timeout(connection_.get(), kMillisecondsToWaitForOthers);
  if (access == Access::kReadAsIs) return;
  if (HoldsBytesButNoPages())
    throw DamagedDatabase(fmt::format("{}: holds bytes but no database", file_.string()));
  if (LacksOurTable())
    throw DamagedDatabase(fmt::format("{}: holds a database without the table prefs", file_.string()));
  if (page_bytes != 0) Execute(fmt::format("PRAGMA page_size = {}", page_bytes).c_str());
  // With a write-ahead log, NORMAL keeps every commit through a crash and never makes a frame wait for the
  // disk.
  Execute(
      "PRAGMA synchronous = NORMAL;"
      "PRAGMA journal_mode = WAL;"
      "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
}

// SQLite takes a file too short for its header for a new database, and would write one over it.
bool Database::HoldsBytesButNoPages() {
  std::error_code error;
  const std::uintmax_t bytes = std::filesystem::file_size(file_, error);
  if (error || bytes == 0) return false;
  Statement pages(*this, "PRAGMA page_count");
  return pages.Step() && pages.Int(0) == 0;
}

// SQLite would add the table to the file, over pages that may hold the rows of one whose name was damaged. A
// new database has its first page alone, which it may have been given before its table was made.
bool Database::LacksOurTable() {
  Statement pages(*this, "PRAGMA page_count");
  if (!pages.Step() || pages.Int(0) <= 1) return false;
  Statement table(*this, "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = 'prefs'");
  return table.Step() && table.Int(0) == 0;
}

Store::Values Database::ReadAll() {
  // Enough findings to come upon a failed read among the damage that the check finds first.
  std::vector<std::string> findings;
  for (Statement check(*this, "PRAGMA integrity_check(100)"); check.Step();)
    findings.push_back(check.Text(0));
  if (findings != std::vector<std::string>{"ok"}) {
    if (const auto failed = std::ranges::find_if(findings, TellsOfAFailedRead); failed != findings.end())
      throw StorageError(fmt::format("cannot read {}: {}", file_.string(), *failed));
    throw DamagedDatabase(fmt::format("{}: {}", file_.string(), findings.empty() ? "" : findings.front()));
  }
  if (!HasOurShape())
    throw DamagedDatabase(fmt::format("{}: the table prefs has another shape", file_.string()));
  Store::Values values;
  for (Statement rows(*this, "SELECT key, value FROM prefs"); rows.Step();) {
    if (auto value = rows.Value(1)) values.emplace(rows.Text(0), *std::move(value));
  }
  return values;
}

// Without a key of its own, each write adds a row; a declared type turns what is written into another type,
// and strictness refuses some of it; without row numbers, a damaged one could be read only as far as its
// first damage.
bool Database::HasOurShape() {
  Statement table(*this, "SELECT type, wr, strict FROM pragma_table_list('prefs')");
  if (!table.Step() || table.Text(0) != "table" || table.Int(1) != 0 || table.Int(2) != 0) return false;

  const struct {
    const char* name;
    const char* type;
    int key;
  } kColumns[] = {{"key", "TEXT", 1}, {"value", "", 0}};
  Statement columns(*this,
                    "SELECT lower(name), upper(type), pk FROM pragma_table_info('prefs') ORDER BY cid");
  for (const auto& [name, type, key] : kColumns) {
    if (!columns.Step() || columns.Text(0) != name || columns.Text(1) != type || columns.Int(2) != key)
      return false;
  }
  return !columns.Step();
}

Store::Values Database::Salvaged::Values() const {
  Store::Values values = unnumbered;
  for (const auto& [number, row] : rows) values.insert_or_assign(row.first, row.second);
  return values;
}

Store::Values Database::Salvage() {
  Salvaged best = SalvageAsItIs();
  const std::vector<int> page_sizes = PageSizesToTry(best);
  std::optional<SalvageFolder> folder;
  std::unique_ptr<Database> copy;
  // A file that cannot be read now, or copied, may give all its rows later: it is not to be taken for what
  // could be read of it now.
  if (!page_sizes.empty()) {
    const std::optional<std::string> contents = ReadIfThere(file_);
    folder.emplace(SalvageFolderOf(file_));
    if (contents) copy = SalvageSoundStartedCopies(folder->path(), *contents, page_sizes, best);
  }
  (copy ? *copy : *this).LookUpRowsOneByOne(best);
  return best.Values();
}

Database::Salvaged Database::SalvageAsItIs() {
  Salvaged salvaged;
  const bool stopped = StoppedByDamage([&] {
    // Takes the pages that the file holds for all there are, whatever its header counts, and reads the table
    // past damage to the schema of others.
    Execute("PRAGMA writable_schema = ON");
    std::optional<std::int64_t> broken = SalvageFrom(kFirstRow, salvaged);
    salvaged.whole = !broken;
    while (broken) {
      const std::optional<std::int64_t> from = NextReadableRow(*broken);
      broken = from ? SalvageFrom(*from, salvaged) : std::nullopt;
    }
  });
  // No table, or one of other columns or without row numbers, which can only be read in its own order.
  if (stopped) salvaged.whole = ScanAsFarAsItReads(salvaged.unnumbered);
  return salvaged;
}

// Where rows of the table read, its top page lies where the told size of page puts it, unless a page of rows
// lies there in its place, which reads whole. SQLite writes whole pages, so a size that does not divide the
// file's is then wrong.
std::vector<int> Database::PageSizesToTry(const Salvaged& salvaged) {
  int told = 0;
  // Where the header cannot be read, none is told.
  StoppedByDamage([&] {
    Statement page_size(*this, "PRAGMA page_size");
    if (page_size.Step()) told = static_cast<int>(page_size.Int(0));
  });
  std::vector<int> all(kPageSizes.begin(), kPageSizes.end());
  std::ranges::partition(all, [told](int size) { return size == told; });
  if (salvaged.rows.empty() || told <= 0) return all;
  if (!salvaged.whole) return {told};
  std::error_code error;
  const std::uintmax_t bytes = std::filesystem::file_size(file_, error);
  return !error && bytes % static_cast<std::uintmax_t>(told) == 0 ? std::vector<int>{} : all;
}

// A damaged header, size of page or first page leaves SQLite nothing, or the wrong pages, to read the table
// from. The rest of the file is read through the start of a sound database in their place: its header alone,
// or its whole first page with a schema of the store's own, whose table lies where the store's was made.
std::unique_ptr<Database> Database::SalvageSoundStartedCopies(const std::filesystem::path& folder,
                                                              const std::string& contents,
                                                              const std::vector<int>& page_sizes,
                                                              Salvaged& best) {
  std::unique_ptr<Database> best_copy;
  std::size_t most = best.Values().size();
  for (const int page_bytes : page_sizes) {
    // Copies that cannot be made, as a disk that fails, stop the salvage: what it would read without them may
    // be less than the file holds.
    const std::string start =
        SoundFirstPage(folder / fmt::format("sound-{}.db", page_bytes), page_bytes, contents.size());
    for (const std::size_t replaced : {kHeaderBytes, start.size()}) {
      const std::filesystem::path file = folder / fmt::format("copy-{}-{}.db", page_bytes, replaced);
      WriteCopy(file, Restarted(contents, start, replaced));
      auto copy = std::make_unique<Database>(file, Access::kReadAsIs);
      Salvaged salvaged = copy->SalvageAsItIs();
      if (const std::size_t read = salvaged.Values().size(); read > most) {
        std::tie(most, best, best_copy) = std::tuple(read, std::move(salvaged), std::move(copy));
        if (best.whole) return best_copy;
      } else {
        // However long the file, the folder holds no more than two copies of it.
        copy.reset();
        std::error_code error;
        std::filesystem::remove(file, error);
      }
    }
  }
  return best_copy;
}

std::optional<std::int64_t> Database::SalvageFrom(std::int64_t from, Salvaged& salvaged) {
  Statement rows(*this, kRowsFrom);
  rows.Bind(1, from);
  std::optional<std::int64_t> last;
  try {
    while (rows.Step()) {
      const std::int64_t number = rows.Int(0);
      // A row number out of order was read from damage, and so is no row.
      if (number < from || (last && number <= *last)) return last.value_or(from);
      last = number;
      rows.AddRowTo(salvaged);
    }
    return std::nullopt;
  } catch (const DamagedDatabase&) {
    return last.value_or(from);
  }
}

// SQLite finds a row by its number through the pages above it, while a scan that went astray past a damaged
// page may read another cell under the same number: what the look-up reads stands. The key's index holds the
// numbers of all rows apart from the table itself, so that a row on a sound page that the leaps went past can
// still be found; where the index is damaged too, such a row's number lies between those of the rows read
// around it, or a little past the last.
void Database::LookUpRowsOneByOne(Salvaged& salvaged) {
  std::unique_ptr<Statement> row;
  const auto prepare = [&] {
    row = std::make_unique<Statement>(*this, "SELECT rowid, key, value FROM prefs WHERE rowid = ?");
  };
  if (StoppedByDamage(prepare)) return;  // A table without row numbers.
  std::set<std::int64_t> looked_up;
  const auto look_up = [&](std::int64_t number) {
    if (!looked_up.insert(number).second) return;
    row->Bind(1, number);
    if (row->TryStep() == Statement::Outcome::kRow) row->AddRowTo(salvaged);
    row->Reset();
  };
  for (const std::int64_t number : std::set(salvaged.read)) look_up(number);
  for (const std::int64_t number : IndexedRows()) look_up(number);

  std::uint64_t budget = kMostLookUps;
  for (const auto& [first, last] : UnreadRanges(salvaged.read)) {
    for (std::int64_t number = first; budget > 0; ++number, --budget) {
      look_up(number);
      if (number == last) break;
    }
  }
}

std::vector<std::int64_t> Database::IndexedRows() {
  std::vector<std::int64_t> numbers;
  // Where there is no such index, none; else as much of it as could be read.
  StoppedByDamage([&] {
    Statement index(*this,
                    "SELECT rowid FROM prefs INDEXED BY sqlite_autoindex_prefs_1 WHERE key IS NOT NULL");
    while (index.Step()) numbers.push_back(index.Int(0));
  });
  return numbers;
}

// SQLite finds a row by its number through the pages above it, so a search from a number that lies on a
// damaged page fails, or finds a row out of order, and one from past that page mostly succeeds. The search
// leaps ever further, then closes in on the first number that can be read from. A sound page narrower than a
// leap, between damaged ones, may be passed over; the key's index finds its rows.
std::optional<std::int64_t> Database::NextReadableRow(std::int64_t broken) {
  // SQLite numbers rows from 1, so the leaps need not start any lower.
  broken = std::max<std::int64_t>(broken, 0);
  Statement rows_from(*this, kRowsFrom);
  const auto can_read_from = [&](std::int64_t from) { return CanReadFrom(rows_from, from); };
  constexpr int kLeaps = 64;
  for (int leap = 0; leap < kLeaps; ++leap) {
    const std::uint64_t gap = std::uint64_t{1} << leap;
    std::optional<std::int64_t> readable = Beyond(broken, gap);
    if (!readable) return std::nullopt;
    if (!can_read_from(*readable)) continue;

    std::int64_t unreadable = *Beyond(broken, gap / 2);
    while (*readable - unreadable > 1) {
      const std::int64_t middle = unreadable + (*readable - unreadable) / 2;
      (can_read_from(middle) ? *readable : unreadable) = middle;
    }
    return readable;
  }
  return std::nullopt;
}

bool Database::ScanAsFarAsItReads(Store::Values& values) {
  // What has been read before any damage stands.
  return !StoppedByDamage([&] {
    for (Statement rows(*this, "SELECT NULL, key, value FROM prefs"); rows.Step();) rows.AddRowTo(values);
  });
}

bool Database::CanReadFrom(Statement& rows_from, std::int64_t from) {
  rows_from.Bind(1, from);
  const Statement::Outcome outcome = rows_from.TryStep();
  const bool readable = outcome == Statement::Outcome::kEnd ||
                        (outcome == Statement::Outcome::kRow && rows_from.Int(0) >= from);
  rows_from.Reset();
  return readable;
}

void Database::Write(const Store::Values& values, const std::vector<std::string>& erased) {
  Execute("BEGIN IMMEDIATE");
  Statement put(*this, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)");
  for (const auto& [key, value] : values) {
    put.Bind(1, key);
    std::visit([&put](const auto& held) { put.Bind(2, held); }, value);
    put.Step();
  }
  Statement erase(*this, "DELETE FROM prefs WHERE key = ?");
  for (const std::string& key : erased) {
    erase.Bind(1, key);
    erase.Step();
  }
  Execute("COMMIT");
}

void Database::Erase(const std::string& key) {
  Statement erase(*this, "DELETE FROM prefs WHERE key = ?");
  erase.Bind(1, key);
  erase.Step();
}

void Database::Execute(const char* sql) {
  Checked(sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr));
}

int Database::Checked(int result) const {
  if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
  const std::string message = fmt::format("{}: {}", file_.string(), sqlite3_errmsg(connection_.get()));
  if (const std::string limit = OpenFailure(sqlite3_system_errno(connection_.get()), {}); !limit.empty())
    throw FilesLimitReached(fmt::format("{}: {}", file_.string(), limit));
  if ((result & kPrimaryCode) == SQLITE_BUSY || (result & kPrimaryCode) == SQLITE_LOCKED)
    throw HeldDatabase(message + "; another program holds it");
  if (IsDamage(result)) throw DamagedDatabase(message);
  if (IsFailureOfTheDisk(result)) throw DiskFailure(message);
  throw StorageError(message);
}

}  // namespace engine
