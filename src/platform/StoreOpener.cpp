#include "platform/StoreOpener.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/Log.h"
#include "platform/MemoryStore.h"
#include "platform/SqliteStore.h"

namespace nk {

namespace {

namespace fs = std::filesystem;

constexpr const char* kCreateTable =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, "
    "type TEXT NOT NULL CHECK (type IN ('int','float','string')), value NOT NULL)";

// A desktop sqlite3 client looking at the file may hold its lock for a while: the game waits
// for it at start-up, and during play a frame waits a little before the store tries again later.
constexpr int kOpenBusyTimeoutMs = 5000;
constexpr int kPlayBusyTimeoutMs = 250;

enum class Outcome { kReady, kCorrupt, kUnavailable };

struct Attempt {
  Outcome outcome = Outcome::kUnavailable;
  std::string reason;
  SqliteConnection db;
};

Attempt Failed(sqlite3* db, int rc) {
  const int primary = rc & 0xff;
  const bool corrupt = primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
  return {corrupt ? Outcome::kCorrupt : Outcome::kUnavailable, db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc),
          nullptr};
}

// Runs `sql`, handing every result row to `onRow`; answers SQLite's result code.
int Query(sqlite3* db, const char* sql, const std::function<void(sqlite3_stmt*)>& onRow = {}) {
  sqlite3_stmt* statement = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
  while (rc == SQLITE_OK && (rc = sqlite3_step(statement)) == SQLITE_ROW) {
    if (onRow) onRow(statement);
    rc = SQLITE_OK;
  }
  sqlite3_finalize(statement);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

std::string Text(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return text == nullptr ? std::string() : std::string(text);
}

std::string Upper(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return s;
}

// One column as PRAGMA table_info describes it: name, declared type, not-null, primary-key position.
std::string DescribeColumn(sqlite3_stmt* row) {
  return Text(row, 1) + " " + Upper(Text(row, 2)) + " " + Text(row, 3) + " " + Text(row, 5);
}

// Judges the file before anything is written to it, so a file moved aside keeps every byte it had.
Attempt Inspect(sqlite3* db, bool& fresh) {
  std::string check;
  // The full check: the quick one misses an index that no longer matches its table, and writes
  // through such an index land on the wrong rows.
  int rc = Query(db, "PRAGMA integrity_check", [&](sqlite3_stmt* row) { check += Text(row, 0); });
  std::vector<std::string> columns;
  if (rc == SQLITE_OK)
    rc = Query(db, "PRAGMA table_info(prefs)", [&](sqlite3_stmt* row) { columns.push_back(DescribeColumn(row)); });
  if (rc != SQLITE_OK) return Failed(db, rc);
  if (check != "ok") return {Outcome::kCorrupt, check, nullptr};
  const std::vector<std::string> expected = {"key TEXT 1 1", "type TEXT 1 0", "value  1 0"};
  fresh = columns.empty();
  if (!fresh && columns != expected) return {Outcome::kCorrupt, "the prefs table has another layout", nullptr};
  return {Outcome::kReady, "", nullptr};
}

std::string UtcStamp();

// The identity in the database file's own header (user_version, bytes 60 to 63), as the last
// checkpoint left it; 0 when the file has none yet.
int32_t FileIdentity(const std::string& path) {
  unsigned char header[100] = {};
  std::ifstream in(path, std::ios::binary);
  if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return 0;
  return static_cast<int32_t>((uint32_t{header[60]} << 24) | (uint32_t{header[61]} << 16) |
                              (uint32_t{header[62]} << 8) | uint32_t{header[63]});
}

// Whether the write-ahead log beside the file was written for another file: replaying it would
// lay that file's pages over the player's. The store writes the file's identity at the start of
// every log it begins, so its own logs always agree with the header.
bool ForeignLog(sqlite3* db, const std::string& path) {
  std::error_code ec;
  if (!fs::exists(path + "-wal", ec)) return false;
  const int32_t header = FileIdentity(path);
  int32_t seen = 0;
  Query(db, "PRAGMA user_version", [&](sqlite3_stmt* row) { seen = sqlite3_column_int(row, 0); });
  return header != 0 && seen != header;
}

Attempt Connect(const std::string& path);

// Moves a foreign log aside with its bytes kept and opens the file without it.
Attempt SetLogAside(SqliteConnection db, const std::string& path) {
  db.reset();  // without a checkpoint: the foreign pages never reach the file
  const std::string aside = path + "-wal.foreign-" + UtcStamp();
  std::error_code ec;
  fs::rename(path + "-wal", aside, ec);
  if (ec) return {Outcome::kUnavailable, "a write-ahead log of another file lies beside it", nullptr};
  fs::remove(path + "-shm", ec);
  Log::Warn("preferences: the write-ahead log beside {} belongs to another file; it was moved aside as {} and the "
            "file is read without it", path, aside);
  return Connect(path);
}

// A new file gets its identity and table before it turns to write-ahead logging, so both reach the
// file itself.
int MakeFresh(sqlite3* db) {
  const std::string identity = "PRAGMA user_version = " + std::to_string(SqliteStore::NewIdentity());
  int rc = Query(db, identity.c_str());
  return rc == SQLITE_OK ? Query(db, kCreateTable) : rc;
}

Attempt Connect(const std::string& path) {
  sqlite3* raw = nullptr;
  const int opened = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  SqliteConnection db(raw);
  if (opened != SQLITE_OK) return Failed(raw, opened);
  sqlite3_extended_result_codes(raw, 1);
  sqlite3_busy_timeout(raw, kOpenBusyTimeoutMs);
  // Until the log is judged, closing must not copy it into the file.
  sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  if (ForeignLog(raw, path)) return SetLogAside(std::move(db), path);
  bool fresh = false;
  Attempt inspected = Inspect(raw, fresh);
  if (inspected.outcome != Outcome::kReady) return inspected;
  int rc = fresh ? MakeFresh(raw) : SQLITE_OK;
  if (rc != SQLITE_OK) return Failed(raw, rc);
  std::string mode;
  rc = Query(raw, "PRAGMA journal_mode=WAL", [&](sqlite3_stmt* row) { mode = Text(row, 0); });
  if (rc == SQLITE_OK && mode != "wal") return {Outcome::kUnavailable, "write-ahead logging is unavailable", nullptr};
  if (rc == SQLITE_OK) rc = Query(raw, "PRAGMA synchronous=NORMAL");
  // The type CHECK guards the file against other writers. Our writes bind the type from three
  // literals, so it can never fail for them, yet evaluating it makes SQLite keep a statement
  // journal for every write inside the frame's transaction, which made a 60-write save cost
  // about twenty times more (see docs/performance-store.md).
  if (rc == SQLITE_OK) rc = Query(raw, "PRAGMA ignore_check_constraints=ON");
  if (rc != SQLITE_OK) return Failed(raw, rc);
  sqlite3_busy_timeout(raw, kPlayBusyTimeoutMs);
  sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  return {Outcome::kReady, "", std::move(db)};
}

std::string UtcStamp() {
  const std::time_t now = std::time(nullptr);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", std::gmtime(&now));
  return stamp;
}

// Renames the damaged database (and its write-ahead log, which would otherwise be replayed into
// the fresh file) to a name that no earlier copy holds. Answers the new name, empty on failure.
std::string MoveAside(const std::string& path) {
  const std::string base = path + ".corrupt-" + UtcStamp();
  std::string aside = base;
  for (int n = 2; fs::exists(aside); ++n) aside = base + "-" + std::to_string(n);
  std::error_code ec;
  fs::rename(path, aside, ec);
  if (ec) return "";
  if (fs::exists(path + "-wal")) fs::rename(path + "-wal", aside + "-wal", ec);
  fs::remove(path + "-shm", ec);
  return aside;
}

// A path as an SQLite file URI, so that '?', '#' or '%' in a folder name are not read as URI syntax.
std::string FileUri(const std::string& path) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string uri = "file:";
  for (unsigned char c : path) {
    if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
      uri += static_cast<char>(c);
    } else {
      uri += '%';
      uri += kHex[c >> 4];
      uri += kHex[c & 15];
    }
  }
  return uri;
}

// Reads what a database we cannot write still holds, so the session shows the player's progress.
void CopyReadOnly(const std::string& path, KeyValueStore& into) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return;
  sqlite3* raw = nullptr;
  const int opened =
      sqlite3_open_v2((FileUri(path) + "?immutable=1").c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
  SqliteConnection db(raw);
  if (opened == SQLITE_OK) SqliteStore::LoadRows(raw, into);
}

std::unique_ptr<KeyValueStore> InMemory(const std::string& path, const std::string& reason) {
  Log::Error(
      "preferences: cannot write {} ({}); play goes on, but progress is kept in memory only and will not be saved",
      path, reason);
  auto store = std::make_unique<MemoryStore>();
  CopyReadOnly(path, *store);
  return store;
}

}  // namespace

std::unique_ptr<KeyValueStore> StoreOpener::Open(const std::string& dataDir) {
  const std::string path = dataDir + "/" + kFileName;
  std::error_code ec;
  fs::create_directories(dataDir, ec);
  if (ec) return InMemory(path, "the data folder cannot be created: " + ec.message());
  Attempt attempt = Connect(path);
  if (attempt.outcome == Outcome::kCorrupt) {
    const std::string aside = MoveAside(path);
    if (aside.empty()) return InMemory(path, "it is damaged and cannot be moved aside");
    Log::Warn(
        "preferences: {} could not be read ({}); it was moved aside as {} and the game starts with empty "
        "preferences",
        path, attempt.reason, aside);
    attempt = Connect(path);
  }
  if (attempt.outcome != Outcome::kReady) return InMemory(path, attempt.reason);
  return std::make_unique<SqliteStore>(std::move(attempt.db));
}

}  // namespace nk
