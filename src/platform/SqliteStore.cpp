#include "platform/SqliteStore.h"

#include <sqlite3.h>

#include <limits>

#include "platform/Log.h"

namespace nk {

namespace {

constexpr const char* kUpsert =
    "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";

void BindValue(sqlite3_stmt* statement, const StoredValue& value) {
  if (const auto* i = std::get_if<int32_t>(&value)) {
    sqlite3_bind_text(statement, 2, "int", -1, SQLITE_STATIC);
    sqlite3_bind_int(statement, 3, *i);
  } else if (const auto* f = std::get_if<float>(&value)) {
    sqlite3_bind_text(statement, 2, "float", -1, SQLITE_STATIC);
    sqlite3_bind_double(statement, 3, *f);
  } else {
    const auto& s = std::get<std::string>(value);
    sqlite3_bind_text(statement, 2, "string", -1, SQLITE_STATIC);
    sqlite3_bind_text(statement, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
  }
}

std::string ColumnText(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return text == nullptr ? std::string() : std::string(text, static_cast<size_t>(sqlite3_column_bytes(row, column)));
}

// Puts one row into the store; false when its type and value do not agree.
bool DecodeRow(sqlite3_stmt* row, KeyValueStore& into) {
  const std::string key = ColumnText(row, 0);
  const std::string type = ColumnText(row, 1);
  const int storage = sqlite3_column_type(row, 2);
  if (type == "int" && storage == SQLITE_INTEGER) {
    const sqlite3_int64 v = sqlite3_column_int64(row, 2);
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) return false;
    into.SetInt(key, static_cast<int32_t>(v));
    return true;
  }
  if (type == "float" && (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER)) {
    into.SetFloat(key, static_cast<float>(sqlite3_column_double(row, 2)));
    return true;
  }
  if (type == "string" && storage == SQLITE_TEXT) {
    into.SetString(key, ColumnText(row, 2));
    return true;
  }
  return false;
}

}  // namespace

void SqliteCloser::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

void SqliteStore::Finalizer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

bool SqliteStore::LoadRows(sqlite3* db, KeyValueStore& into) {
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT key, type, value FROM prefs", -1, &raw, nullptr) != SQLITE_OK) {
    sqlite3_finalize(raw);
    return false;
  }
  Statement select(raw);
  int rc;
  while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
    if (!DecodeRow(raw, into))
      Log::Warn("preferences: skipped key '{}', its value does not match its type", ColumnText(raw, 0));
  }
  return rc == SQLITE_DONE;
}

SqliteStore::SqliteStore(SqliteConnection db) : db_(std::move(db)) {
  if (!LoadRows(db_.get(), values_)) {
    GoMemoryOnly("reading");
    return;
  }
  begin_ = Prepare("BEGIN");
  commit_ = Prepare("COMMIT");
  upsert_ = Prepare(kUpsert);
  delete_ = Prepare("DELETE FROM prefs WHERE key = ?1");
  // PASSIVE never waits for other connections; it still syncs the log before copying it.
  checkpoint_ = Prepare("PRAGMA wal_checkpoint(PASSIVE)");
  if (!begin_ || !commit_ || !upsert_ || !delete_ || !checkpoint_) GoMemoryOnly("preparing statements");
}

SqliteStore::~SqliteStore() { Commit(); }

SqliteStore::Statement SqliteStore::Prepare(const char* sql) {
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr) != SQLITE_OK) {
    sqlite3_finalize(raw);
    return nullptr;
  }
  return Statement(raw);
}

bool SqliteStore::Run(sqlite3_stmt* statement) {
  const int rc = sqlite3_step(statement);
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  return rc == SQLITE_DONE || rc == SQLITE_ROW;
}

bool SqliteStore::OpenTransaction() {
  if (inTransaction_) return true;
  if (!Run(begin_.get())) return false;
  inTransaction_ = true;
  return true;
}

void SqliteStore::Upsert(const std::string& key, const StoredValue& value) {
  if (!persistent()) return;
  if (!OpenTransaction()) return GoMemoryOnly("starting a transaction");
  sqlite3_bind_text(upsert_.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  BindValue(upsert_.get(), value);
  if (!Run(upsert_.get())) GoMemoryOnly("writing");
}

bool SqliteStore::Commit() {
  if (!persistent() || !inTransaction_) return persistent();
  if (!Run(commit_.get())) {
    GoMemoryOnly("committing");
    return false;
  }
  inTransaction_ = false;
  return true;
}

void SqliteStore::GoMemoryOnly(const char* action) {
  Log::Error(
      "preferences: {} {} failed ({}); play goes on, but from now on progress is kept in memory only and "
      "will not be saved",
      action, sqlite3_db_filename(db_.get(), "main"), sqlite3_errmsg(db_.get()));
  begin_.reset();
  commit_.reset();
  upsert_.reset();
  delete_.reset();
  checkpoint_.reset();
  // Closing rolls back whatever the failed transaction left open; the committed rows stay intact.
  db_.reset();
  inTransaction_ = false;
}

void SqliteStore::SetInt(const std::string& key, int32_t value) {
  values_.SetInt(key, value);
  Upsert(key, value);
}

void SqliteStore::SetFloat(const std::string& key, float value) {
  values_.SetFloat(key, value);
  Upsert(key, value);
}

void SqliteStore::SetString(const std::string& key, const std::string& value) {
  values_.SetString(key, value);
  Upsert(key, value);
}

int32_t SqliteStore::GetInt(const std::string& key, int32_t fallback) const { return values_.GetInt(key, fallback); }

float SqliteStore::GetFloat(const std::string& key, float fallback) const { return values_.GetFloat(key, fallback); }

std::string SqliteStore::GetString(const std::string& key, const std::string& fallback) const {
  return values_.GetString(key, fallback);
}

bool SqliteStore::HasKey(const std::string& key) const { return values_.HasKey(key); }

void SqliteStore::DeleteKey(const std::string& key) {
  values_.DeleteKey(key);
  if (!persistent()) return;
  if (!OpenTransaction()) return GoMemoryOnly("starting a transaction");
  sqlite3_bind_text(delete_.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  if (!Run(delete_.get())) GoMemoryOnly("deleting");
}

std::vector<StoredEntry> SqliteStore::All() const { return values_.All(); }

void SqliteStore::EndFrame() { Commit(); }

void SqliteStore::Flush() {
  if (Commit() && !Run(checkpoint_.get())) GoMemoryOnly("syncing");
}

}  // namespace nk
