#pragma once
// Helpers for the store tests: a scratch data folder, a second connection that looks at the
// database the way another process would, and running a piece of a test in a child process.
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

namespace nk::testing {

namespace fs = std::filesystem;

class TempFolder {
 public:
  TempFolder() {
    char pattern[] = "/tmp/nk-store-XXXXXX";
    path_ = mkdtemp(pattern);
    // Open to everyone, so a child that dropped root can still reach folders inside it.
    fs::permissions(path_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                               fs::perms::others_read | fs::perms::others_exec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder() {
    std::error_code ec;
    for (const auto& entry : fs::recursive_directory_iterator(path_, ec)) {
      fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ec);
    }
    fs::remove_all(path_, ec);
  }
  const std::string& path() const { return path_; }
  std::string db() const { return path_ + "/prefs.sqlite3"; }

 private:
  std::string path_;
};

// Every row of the prefs table as "type:value", read through a connection of its own. With
// `mainFileOnly` the write-ahead log is ignored, which shows what a checkpoint has moved into the
// database file itself.
inline std::map<std::string, std::string> PeekRows(const std::string& dbPath, bool mainFileOnly = false) {
  std::map<std::string, std::string> rows;
  sqlite3* db = nullptr;
  const std::string name = mainFileOnly ? "file:" + dbPath + "?immutable=1" : dbPath;
  if (sqlite3_open_v2(name.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK) {
    sqlite3_stmt* row = nullptr;
    sqlite3_prepare_v2(db, "SELECT key, type, CAST(value AS TEXT) FROM prefs", -1, &row, nullptr);
    while (row != nullptr && sqlite3_step(row) == SQLITE_ROW) {
      auto text = [&](int c) { return std::string(reinterpret_cast<const char*>(sqlite3_column_text(row, c))); };
      rows[text(0)] = text(1) + ":" + text(2);
    }
    sqlite3_finalize(row);
  }
  sqlite3_close_v2(db);
  return rows;
}

// Runs `body` in a forked child and answers its exit code (-signal when it was killed). With
// `unprivileged` the child first gives up root, so file permissions bind it as they bind a player.
inline int RunInChild(const std::function<bool()>& body, bool unprivileged = false) {
  const pid_t child = fork();
  if (child == 0) {
    if (unprivileged && geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
    _exit(body() ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

}  // namespace nk::testing
