#include "engine/storage/database.h"

#include <limits>
#include <set>
#include <vector>

#include <fmt/format.h>
#include <sqlite3.h>

#include "engine/core/diagnostics.h"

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

}  // namespace

class Database::Statement {
 public:
  Statement(const Database& database, const char* sql) : database_(database) {
    sqlite3_stmt* prepared = nullptr;
    database_.Checked(sqlite3_prepare_v2(database_.connection_.get(), sql, -1, &prepared, nullptr));
    statement_.reset(prepared);
  }

  /// Returns whether there is a row to read; when there is none, the statement is ready to run again.
  bool Step() {
    if (database_.Checked(sqlite3_step(statement_.get())) == SQLITE_ROW) return true;
    sqlite3_reset(statement_.get());
    return false;
  }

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

 private:
  const Database& database_;
  std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement_{nullptr, sqlite3_finalize};
};

Database::Database(std::filesystem::path file, Access access)
    : file_(std::move(file)), connection_(nullptr, sqlite3_close) {
  const std::string uri = UriOf(file_, access == Access::kWrite ? "?mode=rwc" : "?mode=ro&immutable=1");
  sqlite3* opened = nullptr;
  const int result = sqlite3_open_v2(uri.c_str(), &opened,
                                     SQLITE_OPEN_URI | SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  connection_.reset(opened);
  Checked(result);
  if (access == Access::kReadAsIs) return;
  // With a write-ahead log, NORMAL keeps every commit through a crash and never makes a frame wait for the
  // disk.
  Execute(
      "PRAGMA synchronous = NORMAL;"
      "PRAGMA journal_mode = WAL;"
      "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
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

Store::Values Database::Salvage() {
  Store::Values values;
  std::set<std::int64_t> read;
  try {
    for (std::optional<std::int64_t> from = kFirstRow; from;) {
      const std::optional<std::int64_t> broken = SalvageFrom(*from, values, read);
      from = broken ? NextReadableRow(*broken) : std::nullopt;
    }
  } catch (const StorageError& error) {
    // No table, or one of other columns or without row numbers, which can only be read in its own order.
    LogError(error.what());
    ScanAsFarAsItReads(values);
  }
  LookUpIndexedRows(read, values);
  return values;
}

std::optional<std::int64_t> Database::SalvageFrom(std::int64_t from, Store::Values& values,
                                                  std::set<std::int64_t>& read) {
  Statement rows(*this, kRowsFrom);
  rows.Bind(1, from);
  std::optional<std::int64_t> last;
  try {
    while (rows.Step()) {
      const std::int64_t number = rows.Int(0);
      // A row number out of order was read from damage, and so is no row.
      if (number < from || (last && number <= *last)) return last.value_or(from);
      last = number;
      read.insert(number);
      rows.AddRowTo(values);
    }
    return std::nullopt;
  } catch (const DamagedDatabase&) {
    return last.value_or(from);
  }
}

// The key's index holds the numbers of all rows apart from the table itself, so that a row on a sound page
// that the leaps went past can still be found.
void Database::LookUpIndexedRows(const std::set<std::int64_t>& read, Store::Values& values) {
  std::vector<std::int64_t> numbers;
  try {
    Statement index(*this,
                    "SELECT rowid FROM prefs INDEXED BY sqlite_autoindex_prefs_1 WHERE key IS NOT NULL");
    while (index.Step()) numbers.push_back(index.Int(0));
  } catch (const StorageError&) {
    // No such index, or as much of it as could be read.
  }
  for (const std::int64_t number : numbers) {
    if (read.contains(number)) continue;
    try {
      Statement row(*this, "SELECT rowid, key, value FROM prefs WHERE rowid = ?");
      row.Bind(1, number);
      if (row.Step()) row.AddRowTo(values);
    } catch (const DamagedDatabase&) {
      // On a damaged page.
    }
  }
}

// SQLite finds a row by its number through the pages above it, so a search from a number that lies on a
// damaged page fails, or finds a row out of order, and one from past that page mostly succeeds. The search
// leaps ever further, then closes in on the first number that can be read from. A sound page narrower than a
// leap, between damaged ones, may be passed over; the key's index finds its rows.
std::optional<std::int64_t> Database::NextReadableRow(std::int64_t broken) {
  // SQLite numbers rows from 1, so the leaps need not start any lower.
  broken = std::max<std::int64_t>(broken, 0);
  constexpr int kLeaps = 64;
  for (int leap = 0; leap < kLeaps; ++leap) {
    const std::uint64_t gap = std::uint64_t{1} << leap;
    std::optional<std::int64_t> readable = Beyond(broken, gap);
    if (!readable) return std::nullopt;
    if (!CanReadFrom(*readable)) continue;

    std::int64_t unreadable = *Beyond(broken, gap / 2);
    while (*readable - unreadable > 1) {
      const std::int64_t middle = unreadable + (*readable - unreadable) / 2;
      (CanReadFrom(middle) ? *readable : unreadable) = middle;
    }
    return readable;
  }
  return std::nullopt;
}

void Database::ScanAsFarAsItReads(Store::Values& values) {
  try {
    for (Statement rows(*this, "SELECT NULL, key, value FROM prefs"); rows.Step();) rows.AddRowTo(values);
  } catch (const StorageError&) {
    // What has been read stands.
  }
}

bool Database::CanReadFrom(std::int64_t from) {
  try {
    Statement rows(*this, kRowsFrom);
    rows.Bind(1, from);
    return !rows.Step() || rows.Int(0) >= from;
  } catch (const DamagedDatabase&) {
    return false;
  }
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
  // The statements are fixed, so a plain error means that the file has other tables than ours.
  if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR)
    throw DamagedDatabase(message);
  throw StorageError(message);
}

}  // namespace engine
