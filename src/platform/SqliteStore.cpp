/*
 * Mirrors an in-memory key-value copy into one SQLite table. The constructor loads the rows and
 * prepares the statements that later writes reuse. A setter changes the copy first, then joins the
 * frame's open transaction or begins one, and EndFrame or Flush commits it. A failed write goes
 * through Step to Fail, which either rolls back and schedules a rewrite of the whole copy or
 * closes the database for good. The state in db_, behind_ and inTransaction_ decides whether a
 * write reaches SQLite, while reads use the copy alone.
 */
#include "platform/SqliteStore.h"

#include <sqlite3.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <random>

#include "platform/FloatParse.h"
#include "platform/Log.h"
#ifdef __EMSCRIPTEN__
#include "platform/web/BrowserStorage.h"
#endif

namespace nk {

namespace {

constexpr const char* kUpsert =
    "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";

// Fills parameters 2 and 3; Put binds the key as 1. SQLITE_STATIC makes SQLite keep the pointer
// instead of copying the text, so `value` must outlive the step.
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
  // The text call comes first because it may convert the value, and the byte count is that of the
  // converted form. Using the count keeps any zero bytes inside the text.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return text == nullptr ? std::string() : std::string(text, static_cast<size_t>(sqlite3_column_bytes(row, column)));
}

template <class Number>
std::optional<Number> Parsed(const std::string& text) {
  Number n{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  // The whole text must be the number: "14" gives 14, while "14x", " 14", an empty text and a
  // value out of range give nothing.
  if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return n;
}

std::optional<StoredValue> AsInt(sqlite3_stmt* row, int storage) {
  if (storage == SQLITE_TEXT) return Parsed<int32_t>(ColumnText(row, 2));
  const double v = sqlite3_column_double(row, 2);
  // A real counts when it has no fraction: 14.0 reads as 14, 14.5 is refused, and so is
  // 3000000000, which is beyond int32. Blobs and nulls are never whole.
  const bool whole = storage == SQLITE_INTEGER || (storage == SQLITE_FLOAT && v == std::floor(v));
  if (!whole || v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<int32_t>(sqlite3_column_int64(row, 2));
}

std::optional<StoredValue> AsFloat(sqlite3_stmt* row, int storage) {
  std::optional<double> v;
  if (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER) v = sqlite3_column_double(row, 2);
  if (storage == SQLITE_TEXT) v = ParseDoubleText(ColumnText(row, 2));
  // The range is tested while the value is still a double, since converting one beyond float's
  // range is undefined. A blob or null leaves v empty and ends here too.
  if (!v || !std::isfinite(*v) || std::abs(*v) > std::numeric_limits<float>::max()) return std::nullopt;
  return static_cast<float>(*v);
}

std::optional<StoredValue> AsString(sqlite3_stmt* row, int storage) {
  if (storage == SQLITE_BLOB || storage == SQLITE_NULL) return std::nullopt;
  return ColumnText(row, 2);
}

// The value of one row as the type it names, from whatever form it was stored in.
std::optional<StoredValue> Decode(const std::string& type, sqlite3_stmt* row, int storage) {
  if (type == "int") return AsInt(row, storage);
  if (type == "float") return AsFloat(row, storage);
  if (type == "string") return AsString(row, storage);
  return std::nullopt;
}

int StorageOf(const StoredValue& value) {
  if (std::holds_alternative<int32_t>(value)) return SQLITE_INTEGER;
  return std::holds_alternative<float>(value) ? SQLITE_FLOAT : SQLITE_TEXT;
}

// Puts one row into the store; a value read another way than it was stored, or one that cannot be
// read as its type, is logged with its key and its stored text.
void LoadRow(sqlite3_stmt* row, KeyValueStore& into) {
  const std::string key = ColumnText(row, 0);
  const std::string type = ColumnText(row, 1);
  // Read before Decode asks for the value as text: after such a conversion SQLite no longer
  // defines what the column type call answers.
  const int storage = sqlite3_column_type(row, 2);
  const std::optional<StoredValue> value = Decode(type, row, storage);
  if (!value) {
    Log::Warn("preferences: key '{}' holds '{}', which is not a valid {}; it is left unread", key, ColumnText(row, 2),
              type);
    return;
  }
  if (StorageOf(*value) != storage && !(type == "float" && storage == SQLITE_INTEGER)) {
    Log::Warn("preferences: key '{}' held its {} as '{}' in another form; it is read as that {}", key, type,
              ColumnText(row, 2), type);
  }
  std::visit([&](const auto& v) {
    using V = std::decay_t<decltype(v)>;
    if constexpr (std::is_same_v<V, int32_t>) into.SetInt(key, v);
    if constexpr (std::is_same_v<V, float>) into.SetFloat(key, v);
    if constexpr (std::is_same_v<V, std::string>) into.SetString(key, v);
  }, *value);
}

// SQLite reports a full disk met while growing a file as a plain I/O error; the system's own
// error, read as soon as the step returns, tells them apart.
bool DiskFull(int rc, int systemError) {
  // The low byte of an extended code is its primary code: SQLITE_IOERR_WRITE is 778, and 778 &
  // 0xff is 10, SQLITE_IOERR.
  return (rc & 0xff) == SQLITE_FULL ||
         ((rc & 0xff) == SQLITE_IOERR && (systemError == ENOSPC || systemError == EDQUOT || systemError == EFBIG));
}

bool Transient(const SqliteStore::Failure& failure) {
  const int primary = failure.rc & 0xff;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED || DiskFull(failure.rc, failure.systemError);
}

// Why a step failed, in the player's words where the cause is common.
std::string Reason(sqlite3* db, const SqliteStore::Failure& failure) {
  if (DiskFull(failure.rc, failure.systemError)) return "the disk is full";
  const int primary = failure.rc & 0xff;
  if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) return "another program holds the file locked";
  return sqlite3_errmsg(db);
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
  while ((rc = sqlite3_step(raw)) == SQLITE_ROW) LoadRow(raw, into);
  return rc == SQLITE_DONE;
}

int32_t SqliteStore::NewIdentity() {
  std::random_device entropy;
  std::uniform_int_distribution<int32_t> pick(1, std::numeric_limits<int32_t>::max());
  return pick(entropy);
}

SqliteStore::SqliteStore(SqliteConnection db) : db_(std::move(db)) {
  if (!LoadRows(db_.get(), values_)) {
    GoMemoryOnly("reading", {sqlite3_extended_errcode(db_.get()), 0});
    return;
  }
  int32_t identity = 0;
  // `read` lives only as long as this if, so its statement is finalized before any transaction
  // begins. A failed read leaves identity at 0, which gets a new number below.
  if (Statement read = Prepare("PRAGMA user_version"); read && sqlite3_step(read.get()) == SQLITE_ROW) {
    identity = sqlite3_column_int(read.get(), 0);
  }
  begin_ = Prepare("BEGIN");
  commit_ = Prepare("COMMIT");
  upsert_ = Prepare(kUpsert);
  delete_ = Prepare("DELETE FROM prefs WHERE key = ?1");
  // PASSIVE never waits for other connections; it still syncs the log before copying it.
  checkpoint_ = Prepare("PRAGMA wal_checkpoint(PASSIVE)");
  stamp_ = Prepare("PRAGMA user_version = " + std::to_string(identity != 0 ? identity : NewIdentity()));
  rollback_ = Prepare("ROLLBACK");
  clear_ = Prepare("DELETE FROM prefs");
  if (!begin_ || !commit_ || !upsert_ || !delete_ || !checkpoint_ || !stamp_ || !rollback_ || !clear_) {
    GoMemoryOnly("preparing statements", {sqlite3_extended_errcode(db_.get()), 0});
  }
}

// Members are destroyed in reverse order of declaration, so after this last try the statements are
// finalized before db_ closes.
SqliteStore::~SqliteStore() {
  if (behind_) WriteAgain();
  Commit();
}

SqliteStore::Statement SqliteStore::Prepare(const std::string& sql) {
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v3(db_.get(), sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr) != SQLITE_OK) {
    sqlite3_finalize(raw);
    return nullptr;
  }
  return Statement(raw);
}

bool SqliteStore::Step(sqlite3_stmt* statement, const char* action) {
  // Cleared first, so an error left by an earlier call is not taken for this step's.
  errno = 0;
  const int rc = sqlite3_step(statement);
  const Failure failure{rc, errno};
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  if (rc == SQLITE_DONE || rc == SQLITE_ROW) return true;
  // Comes last, since GoMemoryOnly finalizes `statement`.
  Fail(action, failure);
  return false;
}

// The first transaction of a write-ahead log writes the file's identity into it (see the header).
bool SqliteStore::OpenTransaction() {
  if (inTransaction_) return true;
  if (!Step(begin_.get(), "starting a transaction")) return false;
  inTransaction_ = true;
  // A failure here has already cleared inTransaction_ through Fail, and stampNext_ stays set so
  // that the next transaction stamps again.
  if (stampNext_ && !Step(stamp_.get(), "writing")) return false;
  stampNext_ = false;
  return true;
}

bool SqliteStore::Put(const std::string& key, const StoredValue& value) {
  sqlite3_bind_text(upsert_.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  BindValue(upsert_.get(), value);
  return Step(upsert_.get(), "writing");
}

void SqliteStore::Upsert(const std::string& key, const StoredValue& value) {
  // While the store is behind, the write is skipped; values_ already holds it and WriteAgain will
  // carry it over.
  if (Writable() && OpenTransaction()) Put(key, value);
}

bool SqliteStore::Commit() {
  // With nothing open the answer is still true if the store is writable, so Flush can checkpoint
  // what EndFrame committed earlier.
  if (!Writable() || !inTransaction_) return Writable();
  if (!Step(commit_.get(), "committing")) return false;
  inTransaction_ = false;
  return true;
}

void SqliteStore::WriteAgain() {
  // Cleared before the work because Commit refuses while it is set; a failure that may pass sets
  // it again.
  behind_ = false;
  // Emptying the table also removes keys deleted while behind. It shares a transaction with the
  // inserts, so a failure part-way leaves the old rows.
  if (!OpenTransaction() || !Step(clear_.get(), "writing")) return;
  for (const StoredEntry& entry : values_.All()) {
    if (!Put(entry.key, entry.value)) return;
  }
  if (Commit()) Log::Info("preferences: {} holds every value again", sqlite3_db_filename(db_.get(), "main"));
}

// A checkpoint that copied the whole log lets the next transaction begin a new one.
void SqliteStore::Checkpoint() {
  // Not run through Step, because the result row must be read before the reset, and a passing
  // failure here has no transaction to drop.
  errno = 0;
  const int rc = sqlite3_step(checkpoint_.get());
  const Failure failure{rc == SQLITE_ROW ? SQLITE_OK : sqlite3_extended_errcode(db_.get()), errno};
  // The columns are a busy flag, the frames in the log and the frames copied: 0, 12, 12 is whole,
  // 0, 12, 7 is not.
  const bool whole = rc == SQLITE_ROW && sqlite3_column_int(checkpoint_.get(), 0) == 0 &&
                     sqlite3_column_int(checkpoint_.get(), 1) == sqlite3_column_int(checkpoint_.get(), 2);
  sqlite3_reset(checkpoint_.get());
  if (whole) stampNext_ = true;
  if (failure.rc == SQLITE_OK) return;
  // The commit before it stands whole in the log, safe against a kill; the next save syncs it.
  if (Transient(failure)) {
    Log::Warn("preferences: syncing {} failed ({}); the values are safe against a crash and are synced at the "
              "next save", sqlite3_db_filename(db_.get(), "main"), Reason(db_.get(), failure));
    return;
  }
  GoMemoryOnly("syncing", failure);
}

void SqliteStore::Fail(const char* action, Failure failure) {
  if (Transient(failure)) return FallBehind(action, failure);
  GoMemoryOnly(action, failure);
}

void SqliteStore::FallBehind(const char* action, Failure failure) {
  if (!behind_) {
    Log::Warn("preferences: {} {} failed ({}); play goes on with every value kept, and the game tries again "
              "every second", action, sqlite3_db_filename(db_.get(), "main"), Reason(db_.get(), failure));
  }
  // SQLite may have rolled back by itself, or BEGIN may have failed; a ROLLBACK would then be an
  // error. It is stepped directly so that its own failure cannot lead back into Fail.
  if (!sqlite3_get_autocommit(db_.get())) {
    sqlite3_step(rollback_.get());
    sqlite3_reset(rollback_.get());
  }
  inTransaction_ = false;
  behind_ = true;
  framesToRetry_ = kRetryFrames;
}

void SqliteStore::GoMemoryOnly(const char* action, Failure failure) {
  Log::Error(
      "preferences: {} {} failed ({}); play goes on, but from now on progress is kept in memory only and "
      "will not be saved",
      action, sqlite3_db_filename(db_.get(), "main"), Reason(db_.get(), failure));
  // The log call above needs the open connection for its name and message. The statements go
  // before db_, since sqlite3_close_v2 puts off closing while any remain.
  begin_.reset();
  commit_.reset();
  upsert_.reset();
  delete_.reset();
  checkpoint_.reset();
  stamp_.reset();
  rollback_.reset();
  clear_.reset();
  // Closing rolls back whatever the failed transaction left open; the committed rows stay intact.
  db_.reset();
  inTransaction_ = false;
  // Stops EndFrame and Flush from retrying with statements that no longer exist.
  behind_ = false;
}

void SqliteStore::SetInt(const std::string& key, int32_t value) {
  // Memory comes first, so the value is kept even when the write fails and the store falls behind.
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
  if (!Writable() || !OpenTransaction()) return;
  sqlite3_bind_text(delete_.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  Step(delete_.get(), "deleting");
}

std::vector<StoredEntry> SqliteStore::All() const { return values_.All(); }

void SqliteStore::EndFrame() {
  // The count runs only while behind: from 60, the sixtieth call brings it to 0 and rewrites the
  // table.
  if (behind_ && --framesToRetry_ <= 0) WriteAgain();
#ifdef __EMSCRIPTEN__
  // A page's files live in memory until they are copied to IndexedDB, and a reload or a closed
  // tab gives no time for a copy to finish: a frame that wrote anything (the run saved at a day's
  // end) is a save point in the browser.
  if (inTransaction_) return Flush();
#endif
  Commit();
}

// A save point: a store that is behind tries to catch up at once.
void SqliteStore::Flush() {
  if (behind_) WriteAgain();
  if (Commit()) Checkpoint();
#ifdef __EMSCRIPTEN__
  web::BrowserStorage::Persist();
#endif
}

}  // namespace nk
