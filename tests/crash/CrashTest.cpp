// The crash harness: a headless run that saves at every daybreak and after each token purchase
// (daybreak_run.nks) is killed with SIGKILL at random instants. After every kill the store must
// pass SQLite's integrity check, hold exactly the saved run of the last save the run reported or
// of the one after it (never a mix of two), and a fresh start must continue that run.
// NIGHTKEEP_CRASH_KILLS sets the number of kills (50 here; `make crash` asks for 1000) and
// NIGHTKEEP_CRASH_JOBS how many runs are killed side by side.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace nk {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using Snapshot = std::map<std::string, json>;  // the saved run's keys and values

const fs::path kScript = fs::path(NK_TEST_ASSETS).parent_path() / "tests" / "crash" / "daybreak_run.nks";

int Setting(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value != nullptr && std::atoi(value) > 0 ? std::atoi(value) : fallback;
}

// The keys a stage's saved run is made of; the others (tokens, tutorial, best day) change apart
// from the saves and are not part of one.
bool InSavedRun(const std::string& key) {
  for (const char* prefix : {"BUILDING", "CRYSTALS", "WOODS", "ESSENCES", "DAYS", "STATS", "HAS_SAVE", "PLAYER_POS",
                             "UPGRADE_"}) {
    if (key.rfind(prefix, 0) == 0) return true;
  }
  return false;
}

Snapshot SavedRun(const json& prefs) {
  Snapshot run;
  for (const auto& [key, value] : prefs.items()) {
    if (InSavedRun(key)) run[key] = value;
  }
  return run;
}

// Starts `nightkeep sim` on `script` in `dataDir`, its output going to `out`.
pid_t StartSim(const std::string& script, const std::string& dataDir, const std::string& out) {
  const pid_t child = fork();
  if (child == 0) {
    if (!freopen(out.c_str(), "w", stdout) || !freopen("/dev/null", "w", stderr)) _exit(3);
    execl(NK_BINARY, NK_BINARY, "sim", "--script", script.c_str(), "--data-dir", dataDir.c_str(),
          static_cast<char*>(nullptr));
    _exit(4);
  }
  return child;
}

// The saved runs the sim printed, in order.
std::vector<Snapshot> Printed(const std::string& out) {
  std::vector<Snapshot> runs;
  std::ifstream in(out);
  for (std::string line; std::getline(in, line);) {
    const json object = json::parse(line, nullptr, false);
    if (object.is_object() && object.contains("prefs")) runs.push_back(SavedRun(object["prefs"]));
  }
  return runs;
}

// What the store on disk holds, or an error text when its file is not whole.
struct OnDisk {
  Snapshot run;
  std::string error;
};

json Column(sqlite3_stmt* row) {
  switch (sqlite3_column_type(row, 2)) {
    case SQLITE_INTEGER: return sqlite3_column_int64(row, 2);
    case SQLITE_FLOAT: return sqlite3_column_double(row, 2);
    default: return std::string(reinterpret_cast<const char*>(sqlite3_column_text(row, 2)));
  }
}

OnDisk ReadStore(const std::string& dataDir) {
  const std::string path = dataDir + "/prefs.sqlite3";
  if (!fs::exists(path)) return {};
  sqlite3* db = nullptr;
  sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
  OnDisk disk;
  std::string check;
  sqlite3_stmt* row = nullptr;
  sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &row, nullptr);
  while (sqlite3_step(row) == SQLITE_ROW) check += reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
  sqlite3_finalize(row);
  if (check != "ok") disk.error = "integrity_check: " + check;
  if (sqlite3_prepare_v2(db, "SELECT key, type, value FROM prefs", -1, &row, nullptr) == SQLITE_OK) {
    while (sqlite3_step(row) == SQLITE_ROW) {
      const std::string key = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
      if (InSavedRun(key)) disk.run[key] = Column(row);
    }
  }
  sqlite3_finalize(row);
  sqlite3_close(db);
  return disk;
}

// The game started again on the killed run's folder: the menu's Continue must bring back the
// saved day and wood.
std::string CheckContinue(const std::string& dataDir, const Snapshot& saved) {
  if (!saved.contains("DAYS")) return "";
  const std::string script = dataDir + "/continue.nks";
  std::ofstream(script) << "click menu.continue.1\nwait 3.1\nframes 2\nstate\nquit\n";
  const std::string out = dataDir + "/continue.out";
  int status = 0;
  waitpid(StartSim(script, dataDir, out), &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "the next start ended with status " + std::to_string(status);
  std::ifstream in(out);
  for (std::string line; std::getline(in, line);) {
    const json object = json::parse(line, nullptr, false);
    if (!object.is_object() || !object.contains("state")) continue;
    const json& state = object["state"];
    if (state.value("scene", 0) == 1 && state["day"] == saved.at("DAYS") && state["wood"] == saved.at("WOODS")) {
      return "";
    }
    return "the next start did not continue day " + saved.at("DAYS").dump() + ": " + state.dump().substr(0, 200);
  }
  return "the next start printed no state";
}

// One kill: the run is killed `after` into its course and its folder judged. "" when clean.
std::string KillOnce(const std::vector<Snapshot>& whole, const fs::path& dataDir, std::chrono::microseconds after) {
  fs::remove_all(dataDir);
  fs::create_directories(dataDir);
  const std::string out = (dataDir / "run.out").string();
  const pid_t child = StartSim(kScript.string(), (dataDir / "data").string(), out);
  std::this_thread::sleep_for(after);
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  const std::vector<Snapshot> printed = Printed(out);
  const OnDisk disk = ReadStore((dataDir / "data").string());
  if (!disk.error.empty()) return disk.error;
  // The run is the same every time, so the saves it reported are the first of the whole run's.
  const size_t seen = printed.size();
  if (seen > whole.size() || (seen > 0 && printed.back() != whole[seen - 1])) return "the run went another way";
  const bool previous = seen == 0 ? disk.run.empty() : disk.run == whole[seen - 1];
  const bool next = seen < whole.size() && disk.run == whole[seen];
  if (!previous && !next) return "the store holds no whole save: " + json(disk.run).dump().substr(0, 300);
  return CheckContinue((dataDir / "data").string(), disk.run);
}

TEST(CrashHarness, EveryKillLeavesAWholeStoreWithTheLastSaveOrTheNextAndTheRunContinues) {
  const int kills = Setting("NIGHTKEEP_CRASH_KILLS", 50);
  const int jobs = Setting("NIGHTKEEP_CRASH_JOBS", 4);
  const fs::path root = fs::temp_directory_path() / ("nightkeep-crash-" + std::to_string(getpid()));
  fs::create_directories(root);

  // The whole run once, unkilled: what it saves, and how long it takes.
  const auto start = std::chrono::steady_clock::now();
  int status = 0;
  waitpid(StartSim(kScript.string(), (root / "whole").string(), (root / "whole.out").string()), &status, 0);
  const auto length = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
  const std::vector<Snapshot> whole = Printed((root / "whole.out").string());
  ASSERT_EQ(whole.size(), 8u) << "the run must report each of its saves";

  std::atomic<int> next{0};
  std::atomic<int> clean{0};
  std::mutex report;
  std::vector<std::string> faults;
  std::vector<std::thread> workers;
  for (int job = 0; job < jobs; ++job) {
    workers.emplace_back([&, job] {
      std::mt19937 random(static_cast<unsigned>(1000 + job));
      std::uniform_int_distribution<long> instant(0, length.count() * 11 / 10);
      for (int kill = next++; kill < kills; kill = next++) {
        const std::chrono::microseconds after(instant(random));
        const std::string fault = KillOnce(whole, root / ("job" + std::to_string(job)), after);
        if (fault.empty()) {
          ++clean;
          continue;
        }
        std::lock_guard<std::mutex> lock(report);
        // The folder is kept for a look: the store, both runs' output and the log.
        const fs::path kept = fs::temp_directory_path() / ("nightkeep-crash-fault-" + std::to_string(kill));
        fs::remove_all(kept);
        fs::rename(root / ("job" + std::to_string(job)), kept);
        faults.push_back("kill " + std::to_string(kill) + " after " + std::to_string(after.count()) + " µs: " + fault +
                         " (kept in " + kept.string() + ")");
      }
    });
  }
  for (std::thread& worker : workers) worker.join();
  fs::remove_all(root);
  std::cout << clean << " of " << kills << " kills clean\n";
  EXPECT_EQ(clean.load(), kills);
  for (size_t i = 0; i < faults.size() && i < 10; ++i) ADD_FAILURE() << faults[i];
}

}  // namespace
}  // namespace nk
