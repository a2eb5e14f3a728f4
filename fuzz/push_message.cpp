// A message file in the push inbox from any bytes: delivered, or set aside with a log line, never a
// crash.
#include <filesystem>

#include "FuzzInput.h"
#include "platform/Application.h"
#include "platform/LocalPushService.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::filesystem::path folder = nk::fuzz::ScratchFolder() / "push-data";
  std::filesystem::remove_all(folder);
  nk::Application::SetDataFolder(folder.string());
  std::filesystem::create_directories(nk::LocalPushService::Folder());
  nk::fuzz::WriteInput(data, size, "message.json");
  std::filesystem::rename(nk::fuzz::ScratchFolder() / "message.json",
                          std::filesystem::path(nk::LocalPushService::Folder()) / "message.json");
  nk::LocalPushService::instance().Pump(nk::LocalPushService::kPollSeconds);
  return 0;
}
