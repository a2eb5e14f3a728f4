#include "platform/Log.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <fstream>
#include <memory>

namespace nk {

namespace {

// The last line of a session that closed; a log ending otherwise was left by a killed or crashed run.
constexpr const char* kClosed = "session closed";

struct LogState {
  std::shared_ptr<spdlog::logger> logger;
  std::shared_ptr<spdlog::sinks::sink> file;
  std::string path;
};

LogState& State() {
  static LogState state = [] {
    auto console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
    auto l = std::make_shared<spdlog::logger>("nightkeep", console);
    l->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
    l->set_level(spdlog::level::info);
    return LogState{l, nullptr, ""};
  }();
  return state;
}

// How the log file at `path` ended: whether its last line says the session closed, and whether
// it ends in the middle of a line (a kill while a line was being written).
struct Ending {
  bool closed = true;
  bool cut = false;
};

Ending EndingOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in || in.tellg() <= 0) return {};
  const std::streamoff size = in.tellg();
  const std::streamoff tail = std::min<std::streamoff>(size, 512);
  std::string last(static_cast<size_t>(tail), '\0');
  in.seekg(size - tail);
  in.read(last.data(), tail);
  const bool cut = last.back() != '\n';
  if (!cut) last.pop_back();
  const std::string line = last.substr(last.find_last_of('\n') + 1);
  const std::string closed = std::string("] ") + kClosed;
  return {line.size() >= closed.size() && line.compare(line.size() - closed.size(), closed.size(), closed) == 0, cut};
}

}  // namespace

void Log::Init(const std::string& dataDir) {
  LogState& s = State();
  const std::string path = dataDir + "/nightkeep.log";
  if (path == s.path) return;
  Close();
  const Ending ending = EndingOf(path);
  // The cut line is ended first, so this session's lines start on lines of their own.
  if (ending.cut) std::ofstream(path, std::ios::binary | std::ios::app) << '\n';
  try {
    auto file = std::make_shared<spdlog::sinks::basic_file_sink_mt>(path, false);
    file->set_pattern("[%Y-%m-%d %H:%M:%S.%e] [%l] %v");
    s.logger->sinks().push_back(file);
    s.logger->flush_on(spdlog::level::info);
    s.file = file;
    s.path = path;
  } catch (const spdlog::spdlog_ex& e) {
    s.logger->warn("log file unavailable in {}: {}", dataDir, e.what());
    return;
  }
  s.logger->info("session started");
  if (!ending.closed) {
    s.logger->warn("the previous session did not close: it was killed or crashed{}",
                   ending.cut ? ", in the middle of the line above" : "");
  }
}

void Log::Close() {
  LogState& s = State();
  if (s.file == nullptr) return;
  s.logger->info(kClosed);
  s.logger->flush();
  auto& sinks = s.logger->sinks();
  sinks.erase(std::remove(sinks.begin(), sinks.end(), s.file), sinks.end());
  s.file.reset();
  s.path.clear();
}

void Log::SetQuiet(bool quiet) {
  auto& sinks = State().logger->sinks();
  if (!sinks.empty()) sinks.front()->set_level(quiet ? spdlog::level::warn : spdlog::level::info);
}

void Log::Info(std::string_view message) { State().logger->info(message); }
void Log::Warn(std::string_view message) { State().logger->warn(message); }
void Log::Error(std::string_view message) { State().logger->error(message); }

}  // namespace nk
