#include "engine/storage/database.h"

#include <fmt/format.h>
#include <sqlite3.h>

namespace engine {
namespace {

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
  Store::Values values;
  for (Statement rows(*this, "SELECT key, value FROM prefs"); rows.Step();) {
    if (auto value = rows.Value(1)) values.emplace(rows.Text(0), *std::move(value));
  }
  return values;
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
