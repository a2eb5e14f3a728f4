#pragma once
// The key-value store kept in prefs.sqlite3. Every value also lives in an in-memory copy that
// answers all reads, so reads see the frame's own uncommitted writes, cost no disk access, and
// survive the database going away: when a write or a commit fails (disk full, the folder made
// read-only), the store says so once and carries on in memory for the rest of the session.
//
// Durability: commits at the end of each frame run with synchronous=NORMAL (atomic, and safe
// against the game being killed, since a committed transaction sits whole in the write-ahead
// log); Flush adds a checkpoint, which syncs the log before copying it into the database file,
// so a flushed value also survives a power cut.
#include <memory>
#include <string>

#include "platform/KeyValueStore.h"
#include "platform/MemoryStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace nk {

struct SqliteCloser {
  void operator()(sqlite3* db) const;
};
using SqliteConnection = std::unique_ptr<sqlite3, SqliteCloser>;

class SqliteStore : public KeyValueStore {
 public:
  // Takes a connection to a database that already holds a well-formed prefs table (see
  // StoreOpener) and loads every row.
  explicit SqliteStore(SqliteConnection db);
  SqliteStore(const SqliteStore&) = delete;
  SqliteStore& operator=(const SqliteStore&) = delete;
  ~SqliteStore() override;

  void SetInt(const std::string& key, int32_t value) override;
  void SetFloat(const std::string& key, float value) override;
  void SetString(const std::string& key, const std::string& value) override;
  int32_t GetInt(const std::string& key, int32_t fallback) const override;
  float GetFloat(const std::string& key, float fallback) const override;
  std::string GetString(const std::string& key, const std::string& fallback) const override;
  bool HasKey(const std::string& key) const override;
  void DeleteKey(const std::string& key) override;
  std::vector<StoredEntry> All() const override;
  void EndFrame() override;
  void Flush() override;

  // False once the database has failed and the store runs in memory only.
  bool persistent() const { return db_ != nullptr; }

  // Copies every well-formed row of the prefs table into `into`; rows that do not decode are
  // skipped with a warning. False when the table cannot be read at all.
  static bool LoadRows(sqlite3* db, KeyValueStore& into);

 private:
  struct Finalizer {
    void operator()(sqlite3_stmt* statement) const;
  };
  using Statement = std::unique_ptr<sqlite3_stmt, Finalizer>;

  Statement Prepare(const char* sql);
  bool Run(sqlite3_stmt* statement);
  bool OpenTransaction();
  void Upsert(const std::string& key, const StoredValue& value);
  bool Commit();
  // Reports the failure once and leaves the database; the in-memory copy carries on alone.
  void GoMemoryOnly(const char* action);

  MemoryStore values_;
  SqliteConnection db_;
  Statement begin_;
  Statement commit_;
  Statement upsert_;
  Statement delete_;
  Statement checkpoint_;
  bool inTransaction_ = false;
};

}  // namespace nk
