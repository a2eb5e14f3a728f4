#pragma once
// The engine's log: the console and nightkeep.log in the data folder.
#include <spdlog/fmt/fmt.h>

#include <string>
#include <string_view>

namespace nk {

class Log {
 public:
  // Adds the log file in `dataDir` (console only until then) and says that a session started; a
  // log whose last session did not close (a kill, a crash) gets a line saying so first. Again
  // with the same folder it does nothing.
  static void Init(const std::string& dataDir);
  // Writes the closing line and leaves the file.
  static void Close();
  static void Info(std::string_view message);
  static void Warn(std::string_view message);
  static void Error(std::string_view message);
  // Console lines go to standard error, so sim's JSON on standard output stays clean.
  static void SetQuiet(bool quiet);

  template <class... Args>
  static void Info(fmt::format_string<Args...> f, Args&&... args) {
    Info(std::string_view(fmt::format(f, std::forward<Args>(args)...)));
  }
  template <class... Args>
  static void Warn(fmt::format_string<Args...> f, Args&&... args) {
    Warn(std::string_view(fmt::format(f, std::forward<Args>(args)...)));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> f, Args&&... args) {
    Error(std::string_view(fmt::format(f, std::forward<Args>(args)...)));
  }
};

}  // namespace nk
