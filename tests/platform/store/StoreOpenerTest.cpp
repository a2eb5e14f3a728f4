// Opening the store on every state the data folder can be found in.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <ctime>
#include <fstream>
#include <iterator>
#include <regex>

#include "StoreTestSupport.h"
#include "platform/MemoryStore.h"
#include "platform/SqliteStore.h"
#include "platform/StoreOpener.h"
#include "support/ScopedEnvironment.h"

namespace nk {
namespace {

using testing::PeekRows;
using testing::RunInChild;
using testing::TempFolder;
namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, the same as an empty file, so comparing
// two results proves nothing unless one is known to have content.
std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces whatever the file held. The stream is a temporary, so it is flushed and closed before
// the next statement runs.
void Spill(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

std::vector<std::string> CopiesMovedAside(const std::string& folder) {
  // The whole name has to match, so neighbours such as a `-wal` file are not counted. The optional
  // last group admits a numbered copy.
  static const std::regex kName(R"(prefs\.sqlite3\.corrupt-\d{8}T\d{6}Z(-\d+)?)");
  std::vector<std::string> found;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (std::regex_match(entry.path().filename().string(), kName)) found.push_back(entry.path().string());
  }
  // Directory iteration has no fixed order; sorting makes the index of each copy predictable.
  std::sort(found.begin(), found.end());
  return found;
}

std::string UtcNow() {
  const std::time_t now = std::time(nullptr);
  char stamp[32];
  // Every field is zero-padded and runs from year down to second, giving 16 characters whose
  // string order is also their time order.
  std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", std::gmtime(&now));
  return stamp;
}

bool IsMemoryOnly(const KeyValueStore& store) { return dynamic_cast<const MemoryStore*>(&store) != nullptr; }

TEST(StoreOpenerTest, CreatesAMissingFolderAndAWalDatabaseWithThePrefsTable) {
  TempFolder folder;
  const std::string dataDir = folder.path() + "/deep/er/nightkeep";
  // The returned store is a temporary and is destroyed at the end of this statement, before the
  // second connection opens the file. WAL mode is recorded in the database itself, so that
  // connection can still see it.
  ASSERT_NE(dynamic_cast<SqliteStore*>(StoreOpener::Open(dataDir).get()), nullptr);

  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((dataDir + "/prefs.sqlite3").c_str(), &db), SQLITE_OK);
  // Answers the first column of the first row, or an empty string when there is none. The text is
  // copied before the finalize, which frees the memory SQLite lent for it.
  auto single = [&](const char* sql) {
    sqlite3_stmt* row = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &row, nullptr);
    std::string text =
        sqlite3_step(row) == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(row, 0)) : "";
    sqlite3_finalize(row);
    return text;
  };
  EXPECT_EQ(single("PRAGMA journal_mode"), "wal");
  // SQLite keeps the text of the CREATE statement, so even a change of spacing in the opener's SQL
  // fails here.
  EXPECT_EQ(single("SELECT sql FROM sqlite_schema WHERE name = 'prefs'"),
            "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, "
            "type TEXT NOT NULL CHECK (type IN ('int','float','string')), value NOT NULL)");
  sqlite3_close(db);
}

// One way to spoil a database. `apply` gets a path in a new folder where nothing exists yet, and
// must leave a file there.
struct Damage {
  const char* name;
  std::function<void(const std::string& dbPath)> apply;
};

// In POSIX notation XST-9 lies nine hours ahead of UTC, so a local stamp would sort after the
// upper bound taken once Open returns.
class DamagedStoreTest : public ::testing::TestWithParam<Damage> {
 protected:
  // A zone far from UTC, so a stamp in local time would show.
  void SetUp() override { env_.Set("TZ", "XST-9"); }
  testing::ScopedEnvironment env_;
};

TEST_P(DamagedStoreTest, IsMovedAsideWholeWithAUtcStampAndTheGameStartsEmptyOnAFreshFile) {
  TempFolder folder;
  GetParam().apply(folder.db());
  // Has to be read before Open, which puts a fresh database under this name.
  const std::string damaged = Slurp(folder.db());

  ::testing::internal::CaptureStderr();
  // The two readings bracket the call. Stamps have whole seconds, so all three may be equal and
  // the bounds are inclusive.
  const std::string before = UtcNow();
  auto store = StoreOpener::Open(folder.path());
  const std::string after = UtcNow();
  const std::string console = ::testing::internal::GetCapturedStderr();

  EXPECT_TRUE(store->All().empty());
  const auto aside = CopiesMovedAside(folder.path());
  ASSERT_EQ(aside.size(), 1u);
  // Comparing inside EXPECT_TRUE makes a failure print the message and not the raw bytes of both
  // files.
  EXPECT_TRUE(Slurp(aside[0]) == damaged) << "the damaged file must be kept byte for byte";
  // Skips the 8 characters of "corrupt-" and takes the 16 of the stamp, leaving out a numeric
  // suffix if there is one.
  const std::string stamp = aside[0].substr(aside[0].find("corrupt-") + 8, 16);
  EXPECT_LE(before, stamp);
  EXPECT_LE(stamp, after);
  EXPECT_NE(console.find("moved aside as " + aside[0]), std::string::npos) << console;

  store->SetInt("GoldenTokens", 5);
  // The first store must be gone before the reopening, so that the 5 can only come from disk. A
  // fallback to memory would answer 0.
  store.reset();
  EXPECT_EQ(StoreOpener::Open(folder.path())->GetInt("GoldenTokens", 0), 5);
}

// Writes about 150 000 bytes of values, enough to spread over many database pages. The store is
// destroyed on return, before the caller cuts the file.
void WriteManyRows(const std::string& dbPath) {
  auto store = StoreOpener::Open(fs::path(dbPath).parent_path());
  for (int i = 0; i < 300; ++i) store->SetString("BUILDING" + std::to_string(i), std::string(500, 'b'));
}

INSTANTIATE_TEST_SUITE_P(
    Damages, DamagedStoreTest,
    ::testing::Values(
        Damage{"Garbage", [](const std::string& db) { Spill(db, std::string(3000, '#') + "not a database"); }},
        Damage{"TruncatedToHalf",
               [](const std::string& db) {
                 WriteManyRows(db);
                 // The cut leaves the header whole, so the file still begins like a database
                 // although its later pages are gone.
                 fs::resize_file(db, fs::file_size(db) / 2);
               }},
        Damage{"TruncatedInsideTheHeader",
               [](const std::string& db) {
                 WriteManyRows(db);
                 // An SQLite header is 100 bytes long, so 60 keeps the identifying string at its
                 // start but not the rest.
                 fs::resize_file(db, 60);
               }},
        // A prefs index that no longer matches its table passes the quick check; writes through
        // it once landed on the wrong rows.
        Damage{"StaleIndex",
               [](const std::string& db) {
                 // Takes the parent of NK_TEST_ASSETS as the folder that holds `tests`. A trailing
                 // slash in the macro would break this, since parent_path would remove only the
                 // slash.
                 fs::copy_file(fs::path(NK_TEST_ASSETS).parent_path() / "tests/platform/store/fixtures/stale_index.sqlite3",
                               db);
               }},
        Damage{"PrefsTableOfAnotherLayout",
               [](const std::string& db) {
                 // This file is a valid database; only its table definition, with no `type`
                 // column, differs from the one the store creates.
                 sqlite3* raw = nullptr;
                 sqlite3_open(db.c_str(), &raw);
                 sqlite3_exec(raw, "CREATE TABLE prefs(key TEXT, value INTEGER); INSERT INTO prefs VALUES ('a', 1)",
                              nullptr, nullptr, nullptr);
                 sqlite3_close(raw);
               }}),
    [](const auto& info) { return std::string(info.param.name); });

// A log copied in from another game's folder (there 1 000 000 tokens) must not be replayed over
// the player's file (14 tokens); the log is kept beside it under another name.
TEST(StoreOpenerTest, AWriteAheadLogOfAnotherFileIsMovedAsideAndNotReplayed) {
  TempFolder mine;
  TempFolder other;
  StoreOpener::Open(mine.path())->SetInt("GoldenTokens", 14);
  // Kept open while its log is read, because SQLite normally deletes the log when the last
  // connection closes.
  auto theirs = StoreOpener::Open(other.path());
  theirs->SetInt("GoldenTokens", 1000000);
  theirs->EndFrame();
  const std::string foreignLog = Slurp(other.db() + "-wal");
  // No store is open on `mine` here, so the next Open is the first to meet the planted log.
  Spill(mine.db() + "-wal", foreignLog);

  ::testing::internal::CaptureStderr();
  auto store = StoreOpener::Open(mine.path());
  const std::string console = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(store->GetInt("GoldenTokens", 0), 14);
  EXPECT_NE(console.find("belongs to another file"), std::string::npos) << console;
  std::vector<std::string> aside;
  for (const auto& entry : fs::directory_iterator(mine.path())) {
    if (entry.path().string().find("-wal.foreign-") != std::string::npos) aside.push_back(entry.path().string());
  }
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_TRUE(Slurp(aside[0]) == foreignLog) << "the foreign log must be kept byte for byte";
}

TEST(StoreOpenerTest, ALockHeldForAWhileAtStartUpIsWaitedFor) {
  TempFolder folder;
  StoreOpener::Open(folder.path())->SetInt("GoldenTokens", 14);
  // The child sends one byte through this pipe after asking for the lock, and the parent's read
  // blocks until then, so Open cannot run too early.
  int locked[2];
  ASSERT_EQ(pipe(locked), 0);
  const pid_t holder = fork();
  if (holder == 0) {
    sqlite3* db = nullptr;
    // The child opens a connection of its own, as an SQLite connection must not be carried across
    // a fork.
    sqlite3_open(folder.db().c_str(), &db);
    sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
    const char byte = 1;
    if (write(locked[1], &byte, 1) != 1) _exit(1);
    // Holds the transaction for 1.5 seconds, which Open has to outlast.
    usleep(1500 * 1000);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    // Leaves without running the exit handlers or the rest of the test inherited from the parent.
    _exit(0);
  }
  char byte = 0;
  ASSERT_EQ(read(locked[0], &byte, 1), 1);
  auto store = StoreOpener::Open(folder.path());
  waitpid(holder, nullptr, 0);
  EXPECT_NE(dynamic_cast<SqliteStore*>(store.get()), nullptr) << "the session must not fall back to memory";
  EXPECT_EQ(store->GetInt("GoldenTokens", 0), 14);
}

TEST(StoreOpenerTest, ASecondDamagedFileInTheSameSecondDoesNotReplaceTheFirstCopy) {
  TempFolder folder;
  Spill(folder.db(), std::string(2048, '1'));
  StoreOpener::Open(folder.path());
  // Overwrites the fresh database made by the first Open. Other filler bytes make the two copies
  // distinguishable.
  Spill(folder.db(), std::string(2048, '2'));
  StoreOpener::Open(folder.path());
  const auto aside = CopiesMovedAside(folder.path());
  // Within one second both stamps are equal and the second copy needs a suffix. If the second
  // ticks over in between, the stamps differ and the counts still hold.
  ASSERT_EQ(aside.size(), 2u);
  EXPECT_TRUE(Slurp(aside[0]) != Slurp(aside[1]));
}

TEST(StoreOpenerTest, AFolderThatCannotBeCreatedGivesAWorkingMemoryStore) {
  TempFolder folder;
  // A plain file in the middle of the path stops folder creation even for root, which permission
  // bits would not.
  Spill(folder.path() + "/file", "a file where the folder should be");
  ::testing::internal::CaptureStderr();
  auto store = StoreOpener::Open(folder.path() + "/file/nightkeep");
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("kept in memory only"), std::string::npos);
  ASSERT_TRUE(IsMemoryOnly(*store));
  store->SetInt("GoldenTokens", 2);
  store->EndFrame();
  EXPECT_EQ(store->GetInt("GoldenTokens", 0), 2);
}

TEST(StoreOpenerTest, AReadOnlyFolderGivesAMemoryStoreThatStillShowsTheSavedProgress) {
  TempFolder folder;
  const std::string dataDir = folder.path() + "/nightkeep";
  // The progress is saved while the folder is still writable.
  StoreOpener::Open(dataDir)->SetInt("GoldenTokens", 40);
  const std::string db = dataDir + "/prefs.sqlite3";
  fs::permissions(db, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  // Without write permission on the folder no file in it can be created or renamed, while the
  // execute bits still let the child reach the database.
  fs::permissions(dataDir, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                               fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  // Root ignores permission bits, hence the `true`, which makes the child give them force. Failed
  // expectations in a child would not reach the parent, so the verdict travels as the exit code.
  const int code = RunInChild(
      [&] {
        ::testing::internal::CaptureStderr();
        auto store = StoreOpener::Open(dataDir);
        const bool said = ::testing::internal::GetCapturedStderr().find("kept in memory only") != std::string::npos;
        const bool kept = store->GetInt("GoldenTokens", 0) == 40;
        store->SetInt("GoldenTokens", 41);
        store->EndFrame();
        store->Flush();
        return said && kept && IsMemoryOnly(*store) && store->GetInt("GoldenTokens", 0) == 41;
      },
      true);
  EXPECT_EQ(code, 0);
  // The 41 set in the child lived only in its memory; the file still holds 40.
  EXPECT_EQ(PeekRows(db), (std::map<std::string, std::string>{{"GoldenTokens", "int:40"}}));
  EXPECT_TRUE(CopiesMovedAside(dataDir).empty()) << "a read-only file is not a damaged one";
}

TEST(StoreOpenerTest, AnEmptyReadOnlyFolderGivesAMemoryStoreAndLeavesTheFolderEmpty) {
  TempFolder folder;
  const std::string dataDir = folder.path() + "/nightkeep";
  fs::create_directory(dataDir);
  fs::permissions(dataDir, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                               fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  // The child exits with 0 only if the store is in memory and the text can be read back after
  // EndFrame.
  const int code = RunInChild(
      [&] {
        auto store = StoreOpener::Open(dataDir);
        store->SetString("STATS", "day 1");
        store->EndFrame();
        return IsMemoryOnly(*store) && store->GetString("STATS", "") == "day 1";
      },
      true);
  EXPECT_EQ(code, 0);
  // Checked from the parent after the child has ended, so a database, log or leftover of a failed
  // attempt would show.
  EXPECT_TRUE(fs::is_empty(dataDir));
}

}  // namespace
}  // namespace nk
