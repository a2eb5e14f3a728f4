#include "platform/Log.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <memory>

namespace nk {

namespace {

std::shared_ptr<spdlog::logger>& Logger() {
  static std::shared_ptr<spdlog::logger> logger = [] {
    auto console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
    auto l = std::make_shared<spdlog::logger>("nightkeep", console);
    l->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
    l->set_level(spdlog::level::info);
    return l;
  }();
  return logger;
}

}  // namespace

void Log::Init(const std::string& dataDir) {
  try {
    auto file = std::make_shared<spdlog::sinks::basic_file_sink_mt>(dataDir + "/nightkeep.log", false);
    file->set_pattern("[%Y-%m-%d %H:%M:%S.%e] [%l] %v");
    Logger()->sinks().push_back(file);
    Logger()->flush_on(spdlog::level::warn);
  } catch (const spdlog::spdlog_ex& e) {
    Logger()->warn("log file unavailable in {}: {}", dataDir, e.what());
  }
}

void Log::SetQuiet(bool quiet) {
  auto& sinks = Logger()->sinks();
  if (!sinks.empty()) sinks.front()->set_level(quiet ? spdlog::level::warn : spdlog::level::info);
}

void Log::Info(std::string_view message) { Logger()->info(message); }
void Log::Warn(std::string_view message) { Logger()->warn(message); }
void Log::Error(std::string_view message) { Logger()->error(message); }

}  // namespace nk
