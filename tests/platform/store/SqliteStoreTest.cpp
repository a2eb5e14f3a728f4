// The SQLite store's durability: what reaches the file when, and what survives a reopen, a
// killed process and a full disk.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <fstream>
#include <iterator>
#include <limits>

#include "StoreTestSupport.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Prefs.h"
#include "platform/Scene.h"
#include "platform/SqliteStore.h"
#include "platform/StoreOpener.h"

namespace nk {
namespace {

using testing::PeekRows;
using testing::RunInChild;
using testing::TempFolder;
using Rows = std::map<std::string, std::string>;

// Stores an entry through the setter for its own type. get_if gives null for the types the variant
// does not hold, so no more than one setter runs.
void Put(KeyValueStore& store, const StoredEntry& entry) {
  if (const auto* i = std::get_if<int32_t>(&entry.value)) store.SetInt(entry.key, *i);
  if (const auto* f = std::get_if<float>(&entry.value)) store.SetFloat(entry.key, *f);
  if (const auto* s = std::get_if<std::string>(&entry.value)) store.SetString(entry.key, *s);
}

size_t Count(const std::string& text, const std::string& part) {
  size_t n = 0;
  // Moves on by one character after each hit, so overlapping matches count too: "aa" is found
  // twice in "aaa".
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// Runs SQL over a connection of its own, going round the store, to plant rows the store would not
// write itself. It returns void because ASSERT_EQ leaves the function with a bare return.
void Execute(const std::string& dbPath, const char* sql) {
  sqlite3* db = nullptr;
  sqlite3_open(dbPath.c_str(), &db);
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

TEST(SqliteStoreTest, WritesReachOtherConnectionsOnlyWhenTheFrameEnds) {
  TempFolder folder;
  auto store = StoreOpener::Open(folder.path());
  store->SetInt("GoldenTokens", 3);
  store->SetString("BUILDING0", "castle 1");
  // The store answers from its own unfinished frame, while a second connection still sees an empty
  // table.
  EXPECT_EQ(store->GetInt("GoldenTokens", 0), 3);
  EXPECT_EQ(PeekRows(folder.db()), Rows{});

  store->EndFrame();
  EXPECT_EQ(PeekRows(folder.db()), (Rows{{"BUILDING0", "string:castle 1"}, {"GoldenTokens", "int:3"}}));

  store->DeleteKey("BUILDING0");
  // Deletions wait for the end of the frame just as writes do.
  EXPECT_TRUE(PeekRows(folder.db()).contains("BUILDING0"));
  store->EndFrame();
  EXPECT_EQ(PeekRows(folder.db()), (Rows{{"GoldenTokens", "int:3"}}));
}

TEST(SqliteStoreTest, FlushPutsTheValuesIntoTheDatabaseFileAtOnce) {
  TempFolder folder;
  auto store = StoreOpener::Open(folder.path());
  store->SetInt("MAX_DAYS", 9);
  store->EndFrame();
  // A plain PeekRows would see this committed row, as in the test above. The extra argument leaves
  // out SQLite's log, where the row stays until a flush moves it into the main file.
  EXPECT_FALSE(PeekRows(folder.db(), true).contains("MAX_DAYS")) << "a frame's commit waits in the log";

  store->SetInt("GoldenTokens", 7);
  store->Flush();
  // GoldenTokens never had an EndFrame, so Flush must commit the open frame as well as move the
  // earlier one.
  EXPECT_EQ(PeekRows(folder.db(), true), (Rows{{"GoldenTokens", "int:7"}, {"MAX_DAYS", "int:9"}}));
}

TEST(SqliteStoreTest, ReopeningGivesBackEveryValueWithItsTypeAndExactBits) {
  TempFolder folder;
  // Listed in key order, because the loop below compares with All() by index. -1.0e-30 would
  // become zero if written with a few fixed decimals, and the explicit length carries the NUL
  // inside the text.
  const std::vector<StoredEntry> saved = {
      {"GoldenTokens", int32_t{120}}, {"MIN", std::numeric_limits<int32_t>::min()}, {"PLAYER_POSX", 0.1f},
      {"PLAYER_POSY", -1.0e-30f},     {"STATS", std::string("Дни 12\0x", 12)},
  };
  {
    auto store = StoreOpener::Open(folder.path());
    for (const auto& entry : saved) Put(*store, entry);
  }  // closing commits the open frame
  const auto reopened = StoreOpener::Open(folder.path())->All();
  ASSERT_EQ(reopened.size(), saved.size());
  for (size_t i = 0; i < saved.size(); ++i) {
    EXPECT_EQ(reopened[i].key, saved[i].key);
    EXPECT_EQ(reopened[i].value, saved[i].value) << saved[i].key;
  }
}

TEST(SqliteStoreTest, MistypedValuesAreConvertedWhenTheyReadExactlyAndLeftUnreadOtherwiseWithALogLine) {
  TempFolder folder;
  // Opened only to create the table; the temporary store closes at the end of the statement,
  // before the rows are planted.
  StoreOpener::Open(folder.path());
  // Each row gives key, declared type and value. '14' and 75.0 are whole numbers in another form
  // and convert. 5000000000 is above the int32 limit of 2147483647, 7.5 has a fraction, 'four' is
  // no number and 'inf' is not finite, so those stay unread.
  Execute(folder.db(),
          "INSERT INTO prefs VALUES ('DAYS', 'int', 4), ('word', 'int', 'four'), ('huge', 'int', 5000000000), "
          "('PLAYER_POSX', 'float', 2), ('STATS', 'string', x'00ff'), ('GoldenTokens', 'int', '14'), "
          "('PLAYER_POSY', 'float', '-2.5'), ('CRYSTALS', 'int', 75.0), ('half', 'int', 7.5), "
          "('BUILDING0', 'string', 12), ('inf', 'float', 'inf')");
  ::testing::internal::CaptureStderr();
  // Only the opening is captured, so the log lines checked below must come from loading the rows,
  // not from the reads that follow.
  auto store = StoreOpener::Open(folder.path());
  const std::string console = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(store->GetInt("DAYS", 0), 4);
  EXPECT_EQ(store->GetFloat("PLAYER_POSX", 0), 2.0f);
  EXPECT_EQ(store->GetInt("GoldenTokens", 0), 14);
  EXPECT_EQ(store->GetFloat("PLAYER_POSY", 0), -2.5f);
  EXPECT_EQ(store->GetInt("CRYSTALS", 0), 75);
  EXPECT_EQ(store->GetString("BUILDING0", ""), "12");
  for (const char* unread : {"word", "huge", "STATS", "half", "inf"}) {
    // An unreadable row behaves as an absent key, and the log names the key so that the loss can
    // be traced.
    EXPECT_FALSE(store->HasKey(unread)) << unread;
    EXPECT_NE(console.find(std::string("key '") + unread + "'"), std::string::npos) << unread << console;
  }
  EXPECT_NE(console.find("key 'GoldenTokens' held its int as '14'"), std::string::npos) << console;
  EXPECT_NE(dynamic_cast<SqliteStore*>(store.get()), nullptr) << "bad rows are no reason to give up the file";
}

// Writes a whole stage save from inside a frame and looks at the file before the frame is over.
class StageSaver : public Behaviour<StageSaver> {
 public:
  std::string dbPath;
  // Must be set before the first frame, since OnFrame writes through it without a check.
  Rows* seenDuringFrame = nullptr;
  void OnFrame() override {
    // DAYS is the last key written and marks the save as done. Later frames return here and leave
    // the recorded rows as they were.
    if (Prefs::HasKey("DAYS")) return;
    for (int i = 0; i < 3; ++i) Prefs::SetString("BUILDING" + std::to_string(i), "tower " + std::to_string(i));
    Prefs::SetInt("DAYS", 5);
    *seenDuringFrame = PeekRows(dbPath);
  }
};

TEST(SqliteStoreTest, AStageSaveWrittenInOneFrameLandsWholeWhenThatFrameEnds) {
  TempFolder folder;
  auto store = StoreOpener::Open(folder.path());
  // Starts with a made-up row, so finding it empty afterwards proves that the behaviour ran and
  // looked; an empty start would pass even if it never did.
  Rows seenDuringFrame{{"not", "looked"}};
  Engine engine(*store);
  engine.RegisterScene(0, [&](Scene& s) {
    auto& saver = s.CreateObject("saver").AddComponent<StageSaver>();
    saver.dbPath = folder.db();
    saver.seenDuringFrame = &seenDuringFrame;
  });
  engine.LoadScene(0);
  engine.RunFrame(1.0f / 60.0f);
  EXPECT_EQ(seenDuringFrame, Rows{});
  // Three buildings and DAYS: the whole save or the test fails.
  EXPECT_EQ(PeekRows(folder.db()).size(), 4u);
}

TEST(SqliteStoreCrashTest, AKillBetweenFramesKeepsEveryCommittedFrameAndNoneOfTheUnfinishedOne) {
  TempFolder folder;
  int ready[2];
  // The child uses the pipe to say that its unfinished frame is in place; a kill before that would
  // prove nothing.
  ASSERT_EQ(pipe(ready), 0);
  // The parent opens its own store only after the child is dead, because an SQLite connection must
  // not be carried across a fork.
  const pid_t child = fork();
  if (child == 0) {
    auto store = StoreOpener::Open(folder.path());
    for (int frame = 0; frame < 3; ++frame) {
      // Keys run from f0.0 to f2.59, each holding its own index: 3 frames × 60 keys = 180 rows.
      for (int i = 0; i < 60; ++i) store->SetInt("f" + std::to_string(frame) + "." + std::to_string(i), i);
      store->EndFrame();
    }
    // An overwrite and a new key with no EndFrame after them. Neither may survive the kill.
    store->SetInt("f0.0", 999);
    store->SetString("BUILDING0", "half a save");
    const char byte = 1;
    if (write(ready[1], &byte, 1) != 1) _exit(1);
    // Waits here for good: leaving the block would close the store, and closing commits the open
    // frame.
    for (;;) pause();
  }
  char byte = 0;
  ASSERT_EQ(read(ready[0], &byte, 1), 1);
  // SIGKILL cannot be caught, so no destructor or exit handler gets to tidy up the database.
  kill(child, SIGKILL);
  // Once this returns the child is gone and its file locks with it, so the reopen does not compete
  // with it.
  waitpid(child, nullptr, 0);

  auto store = StoreOpener::Open(folder.path());
  EXPECT_EQ(store->All().size(), 180u);
  // The committed 0, not the 999 from the unfinished frame.
  EXPECT_EQ(store->GetInt("f0.0", -1), 0);
  EXPECT_EQ(store->GetInt("f2.59", -1), 59);
  EXPECT_FALSE(store->HasKey("BUILDING0"));
}

// A full disk, and then room again: every value stays in play, the message names the full disk
// once, and once there is room the store writes everything it holds.
TEST(SqliteStoreFailureTest, AFullDiskIsNamedOnceAndTheStoreWritesEverythingOnceThereIsRoom) {
  TempFolder folder;
  // The temporary store closes at once and commits 12, so the file already holds an older value
  // that the later 13 must replace.
  StoreOpener::Open(folder.path())->SetInt("GoldenTokens", 12);
  const std::string console = folder.path() + "/console.txt";
  // The size limit, the ignored signal and the redirected stderr all apply to a whole process, so
  // they are kept in a child. Its lambda returns whether every value was still readable, and
  // success arrives as exit code 0.
  const int code = RunInChild([&] {
    const int fd = open(console.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(fd, STDERR_FILENO);
    auto store = StoreOpener::Open(folder.path());
    // The file size limit stands in for a full disk: writes past it fail as a full disk's do.
    signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit drops to 64 KiB. The hard one stays unlimited, because an ordinary
    // process could not raise it again. With the signal ignored, a write past the limit returns an
    // error instead of ending the process.
    rlimit limit{64 * 1024, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &limit);
    // 1 MiB, sixteen times the limit, so this value cannot fit.
    const std::string stats(1 << 20, 's');
    store->SetString("STATS", stats);
    store->SetInt("GoldenTokens", 13);
    store->EndFrame();
    // Changes keep coming after the failed commit: a new key and a deletion have to join what is
    // already waiting.
    store->SetInt("DAYS", 4);
    store->DeleteKey("STATS");
    // Retries are counted in frames, so calling EndFrame stands in for time passing. Two retry
    // spans give the store the chance to repeat its message, which the count below forbids.
    for (int i = 0; i < 2 * SqliteStore::kRetryFrames; ++i) store->EndFrame();
    store->Flush();
    store->SetString("STATS", stats);
    // Read while the limit still holds, so the values have to come from what the store keeps in
    // memory.
    const bool kept = store->GetString("STATS", "") == stats && store->GetInt("GoldenTokens", 0) == 13 &&
                      store->GetInt("DAYS", 0) == 4;
    limit.rlim_cur = RLIM_INFINITY;
    setrlimit(RLIMIT_FSIZE, &limit);
    // One full retry span with room on the disk; no further set or flush is needed for the values
    // to land.
    for (int i = 0; i < SqliteStore::kRetryFrames; ++i) store->EndFrame();
    return kept;
  });
  EXPECT_EQ(code, 0) << "the store lost a value or the game crashed";
  std::ifstream in(console);
  const std::string said((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(Count(said, "the disk is full"), 1u) << said;
  // The store must not report that it has given up on the file, because it is expected to recover.
  EXPECT_EQ(Count(said, "kept in memory only"), 0u) << said;

  const Rows rows = PeekRows(folder.db());
  EXPECT_EQ(rows.at("GoldenTokens"), "int:13");
  EXPECT_EQ(rows.at("DAYS"), "int:4");
  // The text plus the seven characters of PeekRows' "string:" prefix.
  EXPECT_EQ(rows.at("STATS").size(), (1u << 20) + 7);
}

// Another program holding the file's lock makes a frame's commit fail; the store tries again and
// the values reach the file once the lock is gone.
TEST(SqliteStoreFailureTest, ALockHeldByAnotherProgramDelaysTheWritesWithoutLosingThem) {
  TempFolder folder;
  auto store = StoreOpener::Open(folder.path());
  sqlite3* other = nullptr;
  sqlite3_open(folder.db().c_str(), &other);
  // EXCLUSIVE takes the lock at once instead of at the first write. SQLite locks by connection, so
  // a second one in this process blocks the store as another program would.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  ::testing::internal::CaptureStderr();
  store->SetInt("GoldenTokens", 14);
  store->SetString("BUILDING0", "castle");
  store->EndFrame();
  // Arrives while the first frame's values are still waiting, so both frames have to reach the
  // file together or in order.
  store->SetInt("DAYS", 2);
  store->EndFrame();
  sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  // Enough frames for the next retry to come round now that the lock is gone.
  for (int i = 0; i < SqliteStore::kRetryFrames; ++i) store->EndFrame();
  const std::string console = ::testing::internal::GetCapturedStderr();
  // Two frames ended under the lock, but the message may appear only once.
  EXPECT_EQ(Count(console, "another program holds the file locked"), 1u) << console;
  EXPECT_EQ(PeekRows(folder.db()),
            (Rows{{"BUILDING0", "string:castle"}, {"DAYS", "int:2"}, {"GoldenTokens", "int:14"}}));
  EXPECT_NE(dynamic_cast<SqliteStore*>(store.get()), nullptr);
  // Still writing to the file: a passing lock must not turn the store into a memory-only one.
  EXPECT_TRUE(dynamic_cast<SqliteStore*>(store.get())->persistent());
}

}  // namespace
}  // namespace nk
