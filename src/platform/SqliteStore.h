#pragma once
// The key-value store kept in prefs.sqlite3. Every value also lives in an in-memory copy that
// answers all reads, so reads see the frame's own uncommitted writes, cost no disk access, and
// survive the database failing. A failure that may pass (another program holding the file's
// lock, a full disk) is said once; the store then writes its whole copy again about once a second
// until that succeeds. A failure that will not pass (the folder made read-only, the file gone
// bad) is said once and the store carries on in memory for the rest of the session.
//
// Identity: the file carries a random number in its header (user_version), written again at the
// start of every write-ahead log the store begins, so that a log left beside another file can be
// told apart from the file's own (StoreOpener).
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

  // Copies every row of the prefs table into `into`. A value stored in another form than its type
  // names (the text "14" for an int) is converted when it reads exactly as that type; one that
  // does not is left out, with its key and value in the log. False when the table cannot be read.
  static bool LoadRows(sqlite3* db, KeyValueStore& into);
  // A fresh random identity for a new file; never 0, which marks a file without one.
  static int32_t NewIdentity();
  // Frames between two tries to write the copy again after a passing failure.
  static constexpr int kRetryFrames = 60;

  // A failed step: SQLite's result code and the system's error just after it.
  struct Failure {
    int rc;
    int systemError;
  };

 private:
  struct Finalizer {
    void operator()(sqlite3_stmt* statement) const;
  };
  using Statement = std::unique_ptr<sqlite3_stmt, Finalizer>;

  Statement Prepare(const std::string& sql);
  // Runs a statement; on failure hands the result code to Fail and answers false.
  bool Step(sqlite3_stmt* statement, const char* action);
  bool Writable() const { return persistent() && !behind_; }
  bool OpenTransaction();
  bool Put(const std::string& key, const StoredValue& value);
  void Upsert(const std::string& key, const StoredValue& value);
  bool Commit();
  // Writes the whole in-memory copy as the table's only rows, in one transaction.
  void WriteAgain();
  void Checkpoint();
  void Fail(const char* action, Failure failure);
  // A passing failure: the open transaction is dropped and the copy is written again later.
  void FallBehind(const char* action, Failure failure);
  // Reports the failure once and leaves the database; the in-memory copy carries on alone.
  void GoMemoryOnly(const char* action, Failure failure);

  MemoryStore values_;
  SqliteConnection db_;
  Statement begin_;
  Statement commit_;
  Statement upsert_;
  Statement delete_;
  Statement checkpoint_;
  Statement stamp_;
  Statement rollback_;
  Statement clear_;
  bool inTransaction_ = false;
  bool stampNext_ = true;  // the next transaction may begin a write-ahead log
  bool behind_ = false;    // the file misses writes the copy holds
  int framesToRetry_ = 0;
};

}  // namespace nk
