#include "engine/storage/database.h"

#include <algorithm>
#include <fstream>
#include <limits>
#include <set>
#include <vector>

#include <fmt/format.h>
#include <sqlite3.h>

#include "engine/core/diagnostics.h"
#include "engine/core/system_limits.h"
#include "engine/storage/sound_start.h"
#include "engine/storage/temp_folder.h"

namespace engine {
namespace {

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
  if (!stream.flush()) throw StorageError("cannot write " + file.string());
}

/// `contents` with its first `bytes` in the place of those of `start`.
std::string Restarted(std::string contents, const std::string& start, std::size_t bytes) {
  return contents.replace(0, std::min(bytes, contents.size()), start, 0, bytes);
}

}  // namespace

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
  /// As `Step`, where a failure costs no exception: for the many looks into a damaged file.
  Outcome TryStep() {
    const int result = sqlite3_step(statement_.get());
    if (result == SQLITE_ROW) return Outcome::kRow;
    sqlite3_reset(statement_.get());
    return result == SQLITE_DONE ? Outcome::kEnd : Outcome::kFailure;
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
  const std::string uri = UriOf(file_, access == Access::kWrite ? "?mode=rwc" : "?mode=ro&immutable=1");
  sqlite3* opened = nullptr;
  const int result = sqlite3_open_v2(uri.c_str(), &opened,
                                     SQLITE_OPEN_URI | SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  connection_.reset(opened);
  Checked(result);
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
  if (Statement check(*this, "PRAGMA integrity_check(1)"); !check.Step() || check.Text(0) != "ok") {
    throw DamagedDatabase(fmt::format("{}: {}", file_.string(), check.Text(0)));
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
  std::optional<TempFolder> folder;
  std::unique_ptr<Database> copy;
  if (!page_sizes.empty()) {
    try {
      folder.emplace();
      copy = SalvageSoundStartedCopies(folder->path(), page_sizes, best);
    } catch (const std::runtime_error& error) {
      // No room for copies: what has been read stands.
      LogError(error.what());
    }
  }
  (copy ? *copy : *this).LookUpRowsOneByOne(best);
  return best.Values();
}

Database::Salvaged Database::SalvageAsItIs() {
  Salvaged salvaged;
  try {
    // Takes the pages that the file holds for all there are, whatever its header counts, and reads the table
    // past damage to the schema of others.
    Execute("PRAGMA writable_schema = ON");
    std::optional<std::int64_t> broken = SalvageFrom(kFirstRow, salvaged);
    salvaged.whole = !broken;
    while (broken) {
      const std::optional<std::int64_t> from = NextReadableRow(*broken);
      broken = from ? SalvageFrom(*from, salvaged) : std::nullopt;
    }
  } catch (const StorageError&) {
    // No table, or one of other columns or without row numbers, which can only be read in its own order.
    salvaged.whole = ScanAsFarAsItReads(salvaged.unnumbered);
  }
  return salvaged;
}

// Where rows of the table read, its top page lies where the told size of page puts it, unless a page of rows
// lies there in its place, which reads whole. SQLite writes whole pages, so a size that does not divide the
// file's is then wrong.
std::vector<int> Database::PageSizesToTry(const Salvaged& salvaged) {
  int told = 0;
  try {
    Statement page_size(*this, "PRAGMA page_size");
    if (page_size.Step()) told = static_cast<int>(page_size.Int(0));
  } catch (const StorageError&) {
    // The header cannot be read.
  }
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
                                                              const std::vector<int>& page_sizes,
                                                              Salvaged& best) {
  const std::optional<std::string> contents = ReadFile(file_);
  if (!contents) return nullptr;
  std::unique_ptr<Database> best_copy;
  std::size_t most = best.Values().size();
  for (const int page_bytes : page_sizes) {
    try {
      const std::string start =
          SoundFirstPage(folder / fmt::format("sound-{}.db", page_bytes), page_bytes, contents->size());
      for (const std::size_t replaced : {kHeaderBytes, start.size()}) {
        const std::filesystem::path file = folder / fmt::format("copy-{}-{}.db", page_bytes, replaced);
        WriteCopy(file, Restarted(*contents, start, replaced));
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
    } catch (const StorageError& error) {
      LogError(error.what());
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
  try {
    row = std::make_unique<Statement>(*this, "SELECT rowid, key, value FROM prefs WHERE rowid = ?");
  } catch (const StorageError&) {
    return;  // A table without row numbers.
  }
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
  try {
    Statement index(*this,
                    "SELECT rowid FROM prefs INDEXED BY sqlite_autoindex_prefs_1 WHERE key IS NOT NULL");
    while (index.Step()) numbers.push_back(index.Int(0));
  } catch (const StorageError&) {
    // No such index, or as much of it as could be read.
  }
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
  try {
    for (Statement rows(*this, "SELECT NULL, key, value FROM prefs"); rows.Step();) rows.AddRowTo(values);
    return true;
  } catch (const StorageError&) {
    // What has been read stands.
    return false;
  }
}

bool Database::CanReadFrom(Statement& rows_from, std::int64_t from) {
  rows_from.Bind(1, from);
  const Statement::Outcome outcome = rows_from.TryStep();
  const bool readable = outcome == Statement::Outcome::kEnd ||
                        (outcome == Statement::Outcome::kRow && rows_from.Int(0) >= from);
  rows_from.Reset();
  return readable;
}

void Database::Write(const Store::Values& values) {
  Execute("BEGIN IMMEDIATE");
  Statement put(*this, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)");
  for (const auto& [key, value] : values) {
    put.Bind(1, key);
    std::visit([&put](const auto& held) { put.Bind(2, held); }, value);
    put.Step();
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
  // The statements are fixed, so a plain error means that the file has other tables than ours.
  if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR)
    throw DamagedDatabase(message);
  throw StorageError(message);
}

}  // namespace engine
